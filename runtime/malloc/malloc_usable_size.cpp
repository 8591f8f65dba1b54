// SPDX-License-Identifier: MIT
#include "heap.hpp"

// The bytes that p may use, its size rounded up to its slot's; 0 for null.
extern "C" heap::size_t malloc_usable_size(void *p)
{
	heap::place w;
	return p ? heap::find(p, "malloc_usable_size", w) : 0;
}
