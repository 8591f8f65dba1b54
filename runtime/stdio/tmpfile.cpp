// SPDX-License-Identifier: MIT
#include "stdio.hpp"

using namespace console::sys;

// A stream for reading and writing on a new file of its own in /tmp, with
// no name, gone when it is closed: null with errno.
FILE *tmpfile()
{
	int fd = __open64("/tmp", 2 | o_tmpfile | o_directory | o_excl, 0600);
	if (fd < 0)
		return nullptr;
	FILE *f = __console_stream(fd, 0);
	if (!f)
		__close(fd);
	return f;
}
