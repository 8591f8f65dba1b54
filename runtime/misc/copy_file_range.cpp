// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Up to n bytes from in to out, each at its *off where that is not null
// (which moves on), else at its offset: the count, or -1.
ssize_t __copy_file_range(int in, off64_t *in_off, int out, off64_t *out_off, size_t n, unsigned flags)
{
	return fd_result(call6(nr_copy_file_range, in, reinterpret_cast<long>(in_off), out,
			       reinterpret_cast<long>(out_off), static_cast<long>(n), flags));
}

CONSOLE_ALIAS(__copy_file_range, copy_file_range, ssize_t)(int, off64_t *, int, off64_t *, size_t, unsigned);
