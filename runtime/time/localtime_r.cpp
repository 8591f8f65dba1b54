// SPDX-License-Identifier: MIT
#include "time.hpp"

using namespace __console;

extern "C" void __console_tzset_once();

extern "C" tm *localtime_r(const time_t *t, tm *out)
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
