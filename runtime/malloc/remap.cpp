// SPDX-License-Identifier: MIT
#include "heap.hpp"

// Moved where it must be (MREMAP_MAYMOVE), or null.
void *__console_remap(void *p, heap::size_t n, heap::size_t to)
{
	using namespace console::sys;
	long r = call6(nr_mremap, reinterpret_cast<long>(p), long(n), long(to), 1, 0, 0);
	return static_cast<unsigned long>(r) > -4096ul ? nullptr : reinterpret_cast<void *>(r);
}
