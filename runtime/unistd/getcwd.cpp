// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

extern "C" {
void *malloc(size_t);
void *realloc(void *, size_t);
void free(void *);
}

// The current directory's path into buf of size bytes: buf, or null with
// errno (ERANGE where it does not fit). As glibc's, a null buf is one
// malloc'd of size bytes, or where size is 0 of the path's own; and a
// directory outside the process's root is ENOENT, not a path.
char *__getcwd(char *buf, size_t size)
{
	if (buf && !size) {
		*__errno_location() = e_inval;
		return nullptr;
	}
	size_t room = size ? size : 4096;	// PATH_MAX, as far as the kernel writes
	char *p = buf ? buf : static_cast<char *>(malloc(room));
	if (!p) {
		*__errno_location() = e_nomem;
		return nullptr;
	}
	long r = fd_result(call3(nr_getcwd, reinterpret_cast<long>(p), static_cast<long>(room), 0));
	if (r > 0 && p[0] != '/') {
		*__errno_location() = e_noent;
		r = -1;
	}
	if (r < 0) {
		if (!buf)
			free(p);
		return nullptr;
	}
	if (!buf && !size) {
		char *fit = static_cast<char *>(realloc(p, static_cast<size_t>(r)));
		return fit ? fit : p;
	}
	return p;
}

CONSOLE_ALIAS(__getcwd, getcwd, char *)(char *, size_t);
