// SPDX-License-Identifier: MIT
#include "time.hpp"

using namespace __console;

bool __console_seconds(const tm *tm, i64 *t)
{
	i64 mon = tm->tm_mon, y = i64(tm->tm_year) + 1900 + mon / 12;
	mon %= 12;
	// The remainder keeps its sign: tm_mon -1 becomes 11, December of the year before.
	if (mon < 0) {
		mon += 12;
		--y;
	}
	if (y > (i64(1) << 40) || y < -(i64(1) << 40))
		return false;
	// tm_mday is a plain count of days, so 0 is the last day of the month before.
	i64 days = days_from_civil(y, static_cast<int>(mon) + 1, 1) + tm->tm_mday - 1;
	*t = days * 86400 + i64(tm->tm_hour) * 3600 + i64(tm->tm_min) * 60 + tm->tm_sec;
	return true;
}
