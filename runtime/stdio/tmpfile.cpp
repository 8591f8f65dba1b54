// SPDX-License-Identifier: MIT
#include "stdio.hpp"

using namespace console::sys;

namespace {

// A new file in /tmp that no name reaches, as glibc makes it: O_TMPFILE,
// or where the file system has none, a random name made and unlinked.
int anonymous()
{
	int fd = __open64("/tmp", 2 | o_tmpfile | o_directory | o_excl, 0600);
	if (fd >= 0)
		return fd;
	char name[] = "/tmp/tmpfXXXXXX";
	for (int tries = 0; tries < 100; ++tries) {
		unsigned char r[6];
		if (call3(nr_getrandom, reinterpret_cast<long>(r), sizeof r, 0) != sizeof r)
			return -1;
		for (int i = 0; i < 6; ++i)
			name[9 + i] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[r[i] % 62];
		fd = __open64(name, 2 | o_creat | o_excl, 0600);
		if (fd >= 0) {
			__unlinkat(at_fdcwd, name, 0);
			return fd;
		}
		if (*__errno_location() != 17)	// EEXIST, the same on every ABI
			return -1;
	}
	return -1;
}

} // namespace

// A stream for reading and writing on a new file of its own in /tmp, with
// no name, gone when it is closed: null with errno.
FILE *tmpfile()
{
	int fd = anonymous();
	if (fd < 0)
		return nullptr;
	FILE *f = __console_stream(fd, 0);
	if (!f)
		__close(fd);
	return f;
}
