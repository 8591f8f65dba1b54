// SPDX-License-Identifier: MIT
#include "strto.hpp"

// strtoll's value in base 10.
extern "C" long long atoll(const char *s)
{
	return static_cast<long long>(__console_strto_as<long long, unsigned long long>(s, nullptr, 10, __LONG_LONG_MAX__, __LONG_LONG_MAX__ + 1ull));
}
