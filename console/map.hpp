// SPDX-License-Identifier: MIT
// mmap(2) the same way on every ABI: call6 with nr_mmap where the kernel
// takes its six arguments in registers, the family's own map where it reads
// them from memory (CONSOLE_MAP).
#pragma once

#include "sys.hpp"

namespace console {

// mmap(2), off in bytes and page-aligned: the mapping's address, or -errno.
inline long map(long addr, long len, long prot, long flags, long fd, long off) noexcept
{
#ifdef CONSOLE_MAP
	return sys::map(addr, len, prot, flags, fd, off);
#else
	if (sys::map_shift != 0 && (off & 4095) != 0)
		return -22;	// -EINVAL, as where the kernel takes bytes
	return sys::call6(sys::nr_mmap, addr, len, prot, flags, fd, off >> sys::map_shift);
#endif
}

} // namespace console
