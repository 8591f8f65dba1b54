// SPDX-License-Identifier: MIT
#include "stdio.hpp"

FILE *__console_stream(int fd, int flags)
{
	auto *f = static_cast<FILE *>(malloc(sizeof(FILE) + buffer_size));
	if (!f)
		return nullptr;
	char *b = reinterpret_cast<char *>(f + 1);
	*f = {.flags = flags | f_heap, .buf = b, .bufend = b + buffer_size, .fd = fd, .own = b};
	// Its buffering is chosen at its first use, as glibc chooses it.
	f->flags |= f_linked;
	f->chain = __console_files;
	__console_files = f;
	return f;
}
