// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Up to n bytes from in (at *off, which moves on, where off is not null;
// else at in's offset) to out: the count, or -1.
ssize_t __sendfile64(int out, int in, off64_t *off, size_t n)
{
	return fd_result(call6(nr_sendfile, out, in, reinterpret_cast<long>(off), static_cast<long>(n), 0, 0));
}

CONSOLE_ALIAS(__sendfile64, sendfile64, ssize_t)(int, int, off64_t *, size_t);
