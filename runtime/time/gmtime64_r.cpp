// SPDX-License-Identifier: MIT
// _TIME_BITS=64's gmtime_r on a 32-bit time_t's ABI.
#include "time.hpp"

#ifdef CONSOLE_TIME64
using namespace __console;

extern "C" tm *__gmtime64_r(const i64 *t, tm *out)
{
	if (!__console_breakdown(*t, 0, out)) {
		*__errno_location() = eoverflow;
		return nullptr;
	}
	out->tm_zone = "GMT";
	return out;
}
#endif
