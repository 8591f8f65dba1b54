// SPDX-License-Identifier: MIT
// _TIME_BITS=64's localtime_r on a 32-bit time_t's ABI: TZ read the
// first time alone, as the 32-bit one reads it.
#include "time.hpp"

#ifdef CONSOLE_TIME64
using namespace __console;

extern "C" void __console_tzset_once();

extern "C" tm *__localtime64_r(const i64 *t, tm *out)
{
	__console_tzset_once();
	__console_zone z = __console_zone_at(*t);
	if (!__console_breakdown(*t, z.off, out)) {
		*__errno_location() = eoverflow;
		return nullptr;
	}
	out->tm_isdst = z.isdst;
	out->tm_zone = z.abbr;
	return out;
}
#endif
