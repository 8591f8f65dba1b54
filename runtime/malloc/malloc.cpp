// SPDX-License-Identifier: MIT
#include "heap.hpp"

using namespace heap;

// n bytes at 16-byte alignment, or null.
extern "C" void *malloc(size_t n)
{
	if (n <= small_max) {
		int c = class_of(n);
		if (void *p = pop(c))
			return p;
		if (span *s = h().cur[c])
			if (void *p = take(s))
				return p;
	}
	return __console_alloc(n, 16);
}
