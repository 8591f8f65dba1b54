// SPDX-License-Identifier: MIT
#include "heap.hpp"

// *p, n bytes at alignment a: 0, EINVAL where a is no power of two
// multiple of a pointer's size, ENOMEM where none can be had.
extern "C" int posix_memalign(void **p, heap::size_t a, heap::size_t n)
{
	if (a < sizeof(void *) || a & (a - 1))
		return heap::einval;
	void *q = __console_alloc(n, a < 16 ? 16 : a);
	if (!q)
		return heap::enomem;
	*p = q;
	return 0;
}
