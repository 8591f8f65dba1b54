// SPDX-License-Identifier: MIT
#include "strto.hpp"

extern "C" long atol(const char *s)
{
	return __console_strto_as<long, unsigned long>(s, nullptr, 10, __LONG_MAX__, __LONG_MAX__ + 1ul);
}
