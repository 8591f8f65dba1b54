// SPDX-License-Identifier: MIT
#include "float.hpp"

extern "C" float strtof(const char *s, char **end)
{
	return __strtof_l(s, end, nullptr);
}
