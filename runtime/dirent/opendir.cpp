// SPDX-License-Identifier: MIT
#include "dir.hpp"

using namespace console::sys;

// A stream of the entries of the folder path, its descriptor closed on
// exec, as glibc's: it, or null.
DIR *__opendir(const char *path)
{
	int fd = __open64(path, static_cast<int>(o_directory | o_cloexec));
	if (fd < 0)
		return nullptr;
	DIR *d = __fdopendir(fd);
	if (!d) {
		int e = *__errno_location();
		__close(fd);
		*__errno_location() = e;
	}
	return d;
}

CONSOLE_ALIAS(__opendir, opendir, DIR *)(const char *);
