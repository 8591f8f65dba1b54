// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// A stream on the file at path, opened as mode says; null with errno.
FILE *fopen(const char *path, const char *mode)
{
	int o;
	int flags = __console_mode(mode, &o);
	if (flags < 0)
		return nullptr;
	int fd = __open64(path, o, 0666);
	if (fd < 0)
		return nullptr;
	// As glibc: ftell of an appending stream that only writes starts at
	// the end.
	if ((flags & (f_append | f_nord)) == (f_append | f_nord))
		__lseek64(fd, 0, 2);
	FILE *f = __console_stream(fd, flags);
	if (!f)
		__close(fd);
	return f;
}

CONSOLE_ALIAS(fopen, fopen64, FILE *)(const char *, const char *);
