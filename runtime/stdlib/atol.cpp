// SPDX-License-Identifier: MIT
#include "strto.hpp"

// strtol's value in base 10.
extern "C" long atol(const char *s)
{
	return static_cast<long>(__console_strto_as<long, unsigned long>(s, nullptr, 10, __LONG_MAX__, __LONG_MAX__ + 1ul));
}
