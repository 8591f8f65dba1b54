// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Moves fd's offset to off from whence: the new offset, or -1. A 32-bit
// ABI's long takes no 64-bit offset: _llseek takes it in halves, and n32's
// lseek in one 64-bit register.
off64_t __lseek64(int fd, off64_t off, int whence)
{
#if __SIZEOF_LONG__ == 8
	return fd_result(call3(nr_lseek, fd, off, whence));
#elif defined(__mips__) && _MIPS_SIM == _ABIN32
	long long r = call3w(nr_lseek, fd, off, whence);
	if (r < 0 && r > -4096) {
		*__errno_location() = static_cast<int>(-r);
		return -1;
	}
	return r;
#else
	long long to;
	auto u = static_cast<unsigned long long>(off);
	long r = call6(nr_llseek, fd, static_cast<long>(u >> 32), static_cast<long>(u),
		       reinterpret_cast<long>(&to), whence, 0);
	return fd_result(r) < 0 ? -1 : to;
#endif
}

CONSOLE_ALIAS(__lseek64, lseek64, off64_t)(int, off64_t, int);
