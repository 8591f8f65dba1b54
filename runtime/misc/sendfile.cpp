// SPDX-License-Identifier: MIT
#include "fd.hpp"

// As sendfile64, the offset an off_t: where that is 32-bit, as the
// kernel's own call, no further than it reaches, and EOVERFLOW from there.
ssize_t __sendfile(int out, int in, off_t *off, size_t n)
{
	if (!off || sizeof *off == sizeof(off64_t))
		return __sendfile64(out, in, reinterpret_cast<off64_t *>(off), n);
	off64_t at = *off;
	constexpr off64_t most = 0x7fffffff;
	if (at >= most) {
		*__errno_location() = static_cast<int>(console::sys::e_overflow);
		return -1;
	}
	if (n > static_cast<size_t>(most - at))
		n = static_cast<size_t>(most - at);
	ssize_t r = __sendfile64(out, in, &at, n);
	if (r >= 0)
		*off = static_cast<off_t>(at);
	return r;
}

CONSOLE_ALIAS(__sendfile, sendfile, ssize_t)(int, int, off_t *, size_t);
