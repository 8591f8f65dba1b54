// SPDX-License-Identifier: MIT
#include "heap.hpp"

// Ends a whole mapping; a big block's records go with it.
void __console_unmap(void *p, heap::size_t n)
{
	using namespace console::sys;
	call3(nr_munmap, reinterpret_cast<long>(p), long(n), 0);
}
