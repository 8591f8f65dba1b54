// SPDX-License-Identifier: MIT
#include "dir.hpp"
#include "stat/stat.hpp"

// A stream of the entries of the folder open on fd, which it then owns:
// it, or null (ENOTDIR where fd is no folder, ENOMEM).
DIR *__fdopendir(int fd)
{
	stat64_buf st;
	if (__fstatat64(fd, "", &st, at_empty_path) < 0)
		return nullptr;
	if ((st.st_mode & 0170000) != 0040000) {
		*__errno_location() = e_notdir;
		return nullptr;
	}
	auto *d = static_cast<DIR *>(malloc(sizeof(DIR)));
	if (!d) {
		*__errno_location() = e_nomem;
		return nullptr;
	}
	d->fd = fd;
	d->pos = d->end = 0;
	d->read = 0;
	return d;
}

CONSOLE_ALIAS(__fdopendir, fdopendir, DIR *)(int);
