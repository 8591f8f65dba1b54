// SPDX-License-Identifier: MIT
// _TIME_BITS=64's mktime on a 32-bit time_t's ABI.
#include "time.hpp"

#ifdef CONSOLE_TIME64
using namespace __console;

extern "C" bool __console_mktime(tm *tm, i64 *result);

extern "C" i64 __mktime64(tm *tm)
{
	::tm copy = *tm;
	i64 t;
	if (!__console_mktime(&copy, &t))
		return -1;
	*tm = copy;
	return t;
}
#endif
