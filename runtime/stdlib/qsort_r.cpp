// SPDX-License-Identifier: MIT
#include "sort.hpp"

extern "C" void qsort_r(void *b, size_t n, size_t s, int (*cmp)(const void *, const void *, void *), void *arg)
{
	// arg reaches cmp unchanged on each call, so cmp needs no globals.
	__console::sort(b, n, s, [cmp, arg](const void *x, const void *y) { return cmp(x, y, arg); });
}
