// SPDX-License-Identifier: MIT
#include "time.hpp"

using namespace __console;

bool __console_breakdown(i64 t, long off, tm *out)
{
	// Past this the day count below would overflow; no int year is so far.
	if (t > (i64(1) << 59) || t < -(i64(1) << 59))
		return false;
	t += off;
	i64 days = t / 86400, rem = t % 86400;
	if (rem < 0) {
		rem += 86400;
		--days;
	}
	out->tm_hour = static_cast<int>(rem / 3600);
	out->tm_min = static_cast<int>(rem / 60 % 60);
	out->tm_sec = static_cast<int>(rem % 60);
	int wday = static_cast<int>((days + 4) % 7);
	out->tm_wday = wday < 0 ? wday + 7 : wday;
	// The civil date of the day count, eras of 400 years from 0000-03-01.
	i64 z = days + 719468;
	i64 era = (z >= 0 ? z : z - 146096) / 146097;
	i64 doe = z - era * 146097;
	i64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
	i64 y = yoe + era * 400;
	i64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
	i64 mp = (5 * doy + 2) / 153;
	int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
	int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
	y += m <= 2;
	if (y - 1900 > __INT_MAX__ || y - 1900 < -__INT_MAX__ - 1)
		return false;
	out->tm_year = static_cast<int>(y - 1900);
	out->tm_mon = m - 1;
	out->tm_mday = d;
	out->tm_yday = static_cast<int>(days - days_from_civil(y, 1, 1));
	out->tm_isdst = 0;
	out->tm_gmtoff = off;
	return true;
}
