// SPDX-License-Identifier: MIT
#include "strto.hpp"

// strtol's value in base 10, cut to an int as glibc cuts it.
extern "C" int atoi(const char *s)
{
	return static_cast<int>(__console_strto_as<long, unsigned long>(s, nullptr, 10, __LONG_MAX__, __LONG_MAX__ + 1ul));
}
