// SPDX-License-Identifier: MIT
#include "heap.hpp"

extern "C" void *realloc(void *, heap::size_t);

// realloc to n times size bytes; null, ENOMEM, p untouched, where that
// overflows.
extern "C" void *reallocarray(void *p, heap::size_t n, heap::size_t size)
{
	heap::size_t bytes;
	return __builtin_mul_overflow(n, size, &bytes) ? heap::fail(heap::enomem) : realloc(p, bytes);
}
