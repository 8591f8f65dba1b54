// SPDX-License-Identifier: MIT
#include "heap.hpp"

using namespace heap;

extern "C" void *malloc(size_t);

// n times size zeroed bytes; null, ENOMEM, where the product overflows. A
// mapping of its own comes zeroed from the kernel, and stays untouched.
extern "C" void *calloc(size_t n, size_t size)
{
	size_t bytes;
	if (__builtin_mul_overflow(n, size, &bytes))
		return fail(enomem);
	void *p = malloc(bytes);
	if (p && (bytes <= medium_max || region_of(p)))
		__builtin_memset(p, 0, bytes);
	return p;
}
