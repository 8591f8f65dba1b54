// SPDX-License-Identifier: MIT
#include "heap.hpp"

// n bytes at alignment a, a power of two; null, EINVAL, for any other.
extern "C" void *aligned_alloc(heap::size_t a, heap::size_t n)
{
	if (!a || a & (a - 1))
		return heap::fail(heap::einval);
	return __console_alloc(n, a < 16 ? 16 : a);
}
