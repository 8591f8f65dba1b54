// SPDX-License-Identifier: MIT
// A local time's seconds past the epoch, its fields normalised. Where the
// local time is there twice (the clocks set back), tm_isdst chooses, the
// first where it is negative; where it is not there at all (set forward),
// the offset from before the gap holds, as glibc's search ends: 02:30 of a
// spring-forward night is 03:30 daylight time. A tm_isdst that the zone
// does not have at that time takes the offset of its other kind.
#include "time.hpp"

using namespace __console;

// The search in 64 bits whatever time_t is, as strftime's %s has it: false
// where the result does not fit.
extern "C" bool __console_mktime(tm *tm, i64 *result)
{
	tzset();
	i64 local;
	if (!__console_seconds(tm, &local)) {
		*__errno_location() = eoverflow;
		return false;
	}
	// The offsets in force a day either side.
	__console_zone before = __console_zone_at(local - 86400), after = __console_zone_at(local + 86400);
	i64 ta = local - before.off, tb = local - after.off;
	__console_zone za = __console_zone_at(ta), zb = __console_zone_at(tb);
	bool a = za.off == before.off, b = zb.off == after.off;
	i64 t;
	__console_zone got;
	if (a && b && ta != tb) {
		bool second = tm->tm_isdst >= 0 && (zb.isdst != 0) == (tm->tm_isdst != 0) &&
			      (za.isdst != 0) != (tm->tm_isdst != 0);
		t = second ? tb : ta;
		got = second ? zb : za;
	} else if (a || b) {
		t = a ? ta : tb;
		got = a ? za : zb;
	} else if ((za.isdst != 0) == (zb.isdst != 0)) {
		// A gap with no change of kind: glibc's search finds no time of
		// the kind asked for.
		if (tm->tm_isdst >= 0 && (za.isdst != 0) == (tm->tm_isdst != 0)) {
			*__errno_location() = eoverflow;
			return false;
		}
		t = tb;
		got = zb;
	} else {
		t = tm->tm_isdst > 0 ? tb : ta;
		got = __console_zone_at(t);
	}
	if (tm->tm_isdst >= 0 && (got.isdst != 0) != (tm->tm_isdst != 0)) {
		// The other kind's offset: the zone's standard one, or its daylight one.
		long other = (tm->tm_isdst != 0) ? got.off + 3600 : got.off - 3600;
		for (i64 d = 1; d <= 370; ++d) {
			__console_zone e = __console_zone_at(t - d * 86400), l = __console_zone_at(t + d * 86400);
			if ((e.isdst != 0) == (tm->tm_isdst != 0)) {
				other = e.off;
				break;
			}
			if ((l.isdst != 0) == (tm->tm_isdst != 0)) {
				other = l.off;
				break;
			}
		}
		t = local - other;
	}
	__console_zone fin = __console_zone_at(t);
	::tm utc, out;
	if (!__console_breakdown(t, 0, &utc) || !__console_breakdown(t, fin.off, &out)) {
		*__errno_location() = eoverflow;
		return false;
	}
	out.tm_isdst = fin.isdst;
	out.tm_zone = fin.abbr;
	*tm = out;
	*result = t;
	return true;
}

extern "C" time_t mktime(tm *tm)
{
	::tm copy = *tm;
	i64 t;
	if (!__console_mktime(&copy, &t))
		return -1;
	if (time_t(t) != t) {
		*__errno_location() = eoverflow;
		return -1;
	}
	*tm = copy;
	return static_cast<time_t>(t);
}
