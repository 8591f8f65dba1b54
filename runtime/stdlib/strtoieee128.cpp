// SPDX-License-Identifier: MIT
// strtold for -mabi=ieeelongdouble's long double.
#include "float.hpp"

#ifdef CONSOLE_IEEE128
extern "C" __console_ieee128 __strtoieee128(const char *s, char **end)
{
	return __strtoieee128_l(s, end, nullptr);
}
#endif
