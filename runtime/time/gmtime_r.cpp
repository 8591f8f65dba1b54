// SPDX-License-Identifier: MIT
#include "time.hpp"

using namespace __console;

extern "C" tm *gmtime_r(const time_t *t, tm *out)
{
	if (!__console_breakdown(*t, 0, out)) {
		*__errno_location() = eoverflow;
		return nullptr;
	}
	out->tm_zone = "GMT";
	return out;
}
