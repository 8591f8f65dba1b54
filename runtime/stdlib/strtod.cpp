// SPDX-License-Identifier: MIT
#include "float.hpp"

extern "C" double strtod(const char *s, char **end)
{
	return __strtod_l(s, end, nullptr);
}
