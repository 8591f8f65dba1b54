// SPDX-License-Identifier: MIT
// Through memcmp's variant for this processor (memcmp_fn.cpp).
#include "x86.hpp"

extern "C" int memcmp(const void *a, const void *b, size_t n)
{
	return __console_memcmp_fn(a, b, n);
}
