// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

#ifdef CONSOLE_LDBL
// A quiet NaN whose payload is the tag's number.
extern "C" long double nanl(const char *tag)
{
	return m::nan<long double>(tag);
}
#endif
