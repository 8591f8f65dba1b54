// SPDX-License-Identifier: MIT
#include "sort.hpp"

extern "C" void qsort(void *b, size_t n, size_t s, int (*cmp)(const void *, const void *))
{
	// cmp is handed pointers into b itself, never to buffered copies.
	__console::sort(b, n, s, [cmp](const void *x, const void *y) { return cmp(x, y); });
}
