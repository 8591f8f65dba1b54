// SPDX-License-Identifier: MIT
// strtol's value in base 10, truncated to int, as glibc's atoi.
#include "strto.hpp"

extern "C" int atoi(const char *s)
{
	return static_cast<int>(__console_strto_as<long, unsigned long>(s, nullptr, 10, __LONG_MAX__, __LONG_MAX__ + 1ul));
}
