// SPDX-License-Identifier: MIT
#include "float.hpp"

extern "C" long double strtold(const char *s, char **end)
{
	return __strtold_l(s, end, nullptr);
}
