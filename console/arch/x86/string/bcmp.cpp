// SPDX-License-Identifier: MIT
// What compilers call for a memcmp that is only tested against zero:
// through memcmp's variant for this processor (memcmp_fn.cpp).
#include "x86.hpp"

extern "C" int bcmp(const void *a, const void *b, size_t n)
{
	return __console_memcmp_fn(a, b, n);
}
