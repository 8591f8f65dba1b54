// SPDX-License-Identifier: MIT
// Through memmove's variant for this processor (memmove_fn.cpp).
#include "x86.hpp"

extern "C" void *memcpy(void *d, const void *s, size_t n)
{
	return __console_memmove_fn(d, s, n);
}
