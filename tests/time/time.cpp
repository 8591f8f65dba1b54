// SPDX-License-Identifier: MIT
// The time functions' results, printed to be compared with glibc's (the
// same source built against it gives time-*.out). Sections by argument:
// strftime, zones (TZ rules and the zic-compiled files of zones.zi, TZDIR
// set by run.sh), wide (what only a 64-bit time_t holds), width.
#include "../line.hpp"

#if defined(__riscv) && __riscv_xlen == 32
using time_t = long long;
#else
using time_t = long;
#endif
using size_t = decltype(sizeof 0);

extern "C" {
// The layout has to match the C library's, since gmtime_r, mktime and the others write straight
// into it.
struct tm {
	int tm_sec, tm_min, tm_hour, tm_mday, tm_mon, tm_year, tm_wday, tm_yday, tm_isdst;
	long tm_gmtoff;
	const char *tm_zone;
};
size_t strftime(char *, size_t, const char *, const tm *);
size_t wcsftime(wchar_t *, size_t, const wchar_t *, const tm *);
tm *gmtime_r(const time_t *, tm *);
tm *gmtime(const time_t *);
tm *localtime_r(const time_t *, tm *);
tm *localtime(const time_t *);
time_t mktime(tm *);
time_t timegm(tm *);
char *asctime_r(const tm *, char *);
char *asctime(const tm *);
char *ctime_r(const time_t *, char *);
char *ctime(const time_t *);
double difftime(time_t, time_t);
void tzset();
extern char *tzname[2];
extern long timezone;
extern int daylight;
int setenv(const char *, const char *, int);
int unsetenv(const char *);
int *__errno_location();
}

namespace {

using line::num;
using line::put;

// The values are printed raw, the year counted from 1900 and the month from 0, so 1 January 1970
// begins "70 0 1". No line feed is added; the caller ends the line.
void fields(const tm &t)
{
	const int v9[] = {t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday, t.tm_yday, t.tm_isdst};
	for (int v : v9) {
		num(v);
		put(" ");
	}
	num(t.tm_gmtoff);
	put(" ");
	put(t.tm_zone ? t.tm_zone : "(null)");
}

// Nothing is normalised or checked, so out-of-range fields reach the function under test as given.
// tm_gmtoff stays 0 and tm_zone null, which fields() prints as "(null)".
tm make(int y, int mon, int d, int h, int mi, int s, int wday, int yday, int isdst)
{
	tm t{};
	t.tm_year = y, t.tm_mon = mon, t.tm_mday = d, t.tm_hour = h, t.tm_min = mi, t.tm_sec = s;
	t.tm_wday = wday, t.tm_yday = yday, t.tm_isdst = isdst;
	return t;
}

// Besides the valid conversions there are unknown letters, flags and widths in odd orders, formats
// that end in mid-conversion and a width too large for an int. The output is only compared, so
// adding or moving an entry changes the expected files too.
const char *const formats[] = {
	"%a", "%A", "%b", "%B", "%c", "%C", "%d", "%D", "%e", "%F", "%g", "%G", "%h", "%H", "%I",
	"%j", "%k", "%l", "%m", "%M", "%n", "%p", "%P", "%r", "%R", "%s", "%S", "%t", "%T", "%u",
	"%U", "%V", "%w", "%W", "%x", "%X", "%y", "%Y", "%z", "%Z", "%%", "%Ec", "%EC", "%Ex",
	"%EX", "%Ey", "%EY", "%Od", "%Oe", "%OH", "%OI", "%Om", "%OM", "%OS", "%Ou", "%OU", "%OV",
	"%Ow", "%OW", "%Oy", "%Ob", "%OB", "%Oh", "%Ed", "%OY", "%Oc", "%Ox", "%EB", "%E%", "%q",
	"%f", "%i", "%J", "%K", "%L", "%N", "%o", "%Q", "%v", "%5", "%", "a%", "%-", "%E", "%O",
	"%10a", "%-10A", "%_10b", "%010B", "%^a", "%^B", "%#a", "%#A", "%#b", "%#p", "%#P",
	"%^p", "%#Z", "%^Z", "%^#Z", "%10c", "%-20c", "%^c", "%#c", "%^x", "%010x", "%_10D",
	"%5d", "%-d", "%_d", "%0e", "%-e", "%_5e", "%-5d", "%05d", "%_5H", "%3j", "%-j", "%_j",
	"%1Y", "%6Y", "%-6Y", "%_6Y", "%06Y", "%^6Y", "%_C", "%-y", "%10s", "%-s", "%_10s",
	"%10z", "%_10z", "%-z", "%-10z", "%3z", "%^10q", "%5%", "%-5%", "%05%", "%5n", "%5t",
	"%10Z", "%-10Z", "%010Z", "%_10p", "%010p", "%4Od", "%_4OH", "%10Ec", "%4EY", "%^Ey",
	"%10R", "%^r", "%010T", "%_5k", "%-k", "%0k", "%0l", "%-I", "%_I", "%-m", "%_m", "%5u",
	"%-U", "%_V", "%05G", "%-G", "%_g", "%5w", "%-W", "%_-5d", "%-_5d", "%0_5d", "%_05d",
	"%^#a", "%#^a", "%99999999999d", "%Ee", "%EOd", "%OEd", "x%dy%mz", "%H%M%S", "%5Ez",
};

void strftimes(const tm &t)
{
	char out[256];
	for (const char *f : formats) {
		put(f);
		put("|");
		size_t n = strftime(out, sizeof out, f, &t);
		// Printed by count and not as a string: when strftime returns 0, the buffer's contents
		// cannot be relied on.
		line::bytes(out, n);
		put("|");
		num(static_cast<long long>(n));
		put("\n");
	}
}

void strftime_section()
{
	setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
	tzset();
	// Several fall at a new year, where the week-based year of %G and %V can differ from the
	// calendar's: 1104537600 is Saturday 1 January 2005, which lies in week 53 of 2004. 951782400
	// is a leap day, 29 February 2000.
	const time_t times[] = {0, 951782400, 1000000000, 1230768000, 1104537600, 1262304000, -86400 * 365 * 40,
				1136073599, 1167609600, 1199145600, 1293753600};
	for (time_t v : times) {
		tm t;
		put("gmtime ");
		num(v);
		put(": ");
		fields(*gmtime_r(&v, &t));
		put("\n");
		strftimes(t);
		put("localtime ");
		num(v);
		put(": ");
		fields(*localtime_r(&v, &t));
		put("\n");
		strftimes(t);
	}
	// Fields out of range, a negative year, tm_isdst unknown, no zone.
	const tm odd[] = {make(-1901, 13, 40, 25, 61, 62, 7, 400, -1), make(-2000, -1, -5, -1, -1, -1, -1, -1, 0),
			  make(8099, 11, 31, 12, 0, 0, 5, 364, 1), make(99, 0, 1, 0, 0, 0, 5, 0, 2)};
	for (const tm &t : odd) {
		put("tm: ");
		fields(t);
		put("\n");
		strftimes(t);
	}
	// The buffer's size: each count up to the result's and one past it.
	tm t;
	time_t v = 1000000000;
	gmtime_r(&v, &t);
	char out[64];
	// The text is "2001-09-09 01:46:40 Sun", 23 characters and a terminating null, so 24 is the
	// first size that fits and every smaller one should give 0.
	for (size_t max = 0; max < 28; ++max) {
		// Refilled each time, so that bytes strftime leaves alone show as x.
		for (char &c : out)
			c = 'x';
		size_t n = strftime(out, max, "%Y-%m-%d %H:%M:%S %a", &t);
		put("max ");
		num(static_cast<long long>(max));
		put(": ");
		num(static_cast<long long>(n));
		put(" ");
		// One byte more than strftime was allowed is printed, to show whether it wrote past its
		// limit.
		line::bytes(out, max < sizeof out ? max + 1 : max);
		put("\n");
	}
	// wcsftime: the same conversions a wide character at a time.
	wchar_t w[64];
	const wchar_t wf[] = L"%A %B %e %T %Z %z %^a %10j|\u00e9|%q";
	size_t n = wcsftime(w, 64, wf, &t);
	put("wcsftime: ");
	num(static_cast<long long>(n));
	put(" ");
	for (size_t i = 0; i < n; ++i) {
		num(w[i]);
		put(" ");
	}
	put("\n");
	// asctime and ctime.
	char b[26];
	// A four-digit year fills the 26 bytes of b exactly, line feed and null included. 2147481747
	// plus 1900 is 2147483647, the largest 32-bit int, and the entry after it goes one beyond.
	const tm as[] = {t, make(-1900, 0, 1, 0, 0, 0, 0, 0, 0), make(8099, 11, 31, 23, 59, 59, 6, 0, 0),
			 make(99, 12, 1, -1, 100, 5, 9, 0, 0), make(2147481747, 0, 1, 0, 0, 0, 0, 0, 0),
			 make(2147481748, 0, 1, 0, 0, 0, 0, 0, 0)};
	for (const tm &a : as) {
		*__errno_location() = 0;
		char *r = asctime_r(&a, b);
		put("asctime_r: ");
		put(r ? r : "(null)\n");
		put("errno ");
		// Reduced to set or not set, and read before asctime runs, so it speaks for asctime_r
		// alone.
		num(*__errno_location() ? 1 : 0);
		r = asctime(&a);
		put(" asctime: ");
		put(r ? r : "(null)\n");
	}
	const time_t cs[] = {0, 1000000000, -1};
	for (time_t c : cs) {
		put("ctime: ");
		put(ctime(&c));
		put("ctime_r: ");
		put(ctime_r(&c, b));
	}
	put("difftime: ");
	put(difftime(5, 7) == -2.0 ? "-2" : "?");
	// The difference does not fit in 32 bits, so subtracting as 32-bit integers before converting
	// to double would give a wrong answer.
	put(difftime(-2147483647 - 1, 2147483647) == -4294967295.0 ? " -4294967295\n" : " ?\n");
}

// Times around the transitions of the US and Australian rules, and a few
// others; then mktime of local times in gaps, overlaps and either side.
void zone(const char *tz)
{
	if (tz)
		setenv("TZ", tz, 1);
	else
		unsetenv("TZ");
	// localtime_r need not look at TZ again by itself, and tzname, timezone and daylight, printed
	// next, are set by this call.
	tzset();
	put("TZ=");
	put(tz ? tz : "(unset)");
	put(": tzname ");
	put(tzname[0]);
	put(" ");
	put(tzname[1]);
	put(" timezone ");
	num(timezone);
	put(" daylight ");
	num(daylight);
	put("\n");
	// Neighbours one second apart straddle a change. 1173596400 is 07:00 UTC on 11 March 2007,
	// which is 02:00 EST, the moment US clocks go on to 03:00.
	const time_t times[] = {-2147483647 - 1, -1633280401, 0, 1, 15778800, 954658799, 954658800, 972802799,
				972802800, 1173596399, 1173596400, 1194155999, 1194156000, 1207411199,
				1207411200, 1223136000, 1301180400, 1414274400, 1700000000, 2147483647};
	for (time_t v : times) {
		tm t;
		put(" localtime ");
		num(v);
		put(": ");
		if (localtime_r(&v, &t))
			fields(t);
		else
			put("(null)");
		put("\n");
	}
	// Under the US rule, 02:30 on 11 March 2007 does not exist and 01:30 on 4 November 2007
	// happens twice. Others need normalising: 30 February 2020 at 24:60:60 becomes 2 March,
	// 01:01:00. Months count from 0 here, but years are written in full.
	struct {
		int y, mon, d, h, mi, s;
	} const locals[] = {{2007, 2, 11, 2, 30, 0}, {2007, 2, 11, 1, 59, 59}, {2007, 2, 11, 3, 0, 0},
			    {2007, 10, 4, 1, 30, 0}, {2007, 10, 4, 0, 59, 59}, {2007, 10, 4, 2, 0, 0},
			    {2008, 3, 6, 2, 30, 0}, {2008, 9, 5, 2, 30, 0}, {2020, 0, 15, 12, 0, 0},
			    {2020, 6, 15, 12, 0, 0}, {2020, 13, 1, 0, 0, 0}, {2020, 1, 30, 24, 60, 60},
			    {1970, 0, 1, 0, 0, -1}, {2011, 2, 27, 2, 30, 0}};
	for (const auto &l : locals)
		for (int isdst = -1; isdst <= 1; ++isdst) {
			// Built afresh for each isdst, because mktime rewrites the structure it is given. The
			// values ask it to decide for itself (-1), or claim standard (0) or daylight time (1).
			tm t = make(l.y - 1900, l.mon, l.d, l.h, l.mi, l.s, 0, 0, isdst);
			time_t r = mktime(&t);
			put(" mktime ");
			num(l.y);
			put("-");
			num(l.mon + 1);
			put("-");
			num(l.d);
			put(" ");
			num(l.h);
			put(":");
			num(l.mi);
			put(":");
			num(l.s);
			put(" isdst ");
			num(isdst);
			put(": ");
			num(r);
			put(" ");
			// The fields also tell a real -1 from a failure: one second before 1970 in UTC gives
			// -1 as a valid result.
			fields(t);
			put("\n");
		}
}

void zones_section()
{
	// In these rules the offset is what local time needs added to reach UTC, so EST5 lies west and
	// CET-1 east. J60 is 1 March in every year, while a plain 59 counts from 0 and includes the
	// leap day, so it is 29 February in a leap year.
	const char *const rules[] = {"UTC0", "EST5EDT,M3.2.0,M11.1.0", "CET-1CEST,M3.5.0,M10.5.0/3",
				     "AEST-10AEDT,M10.1.0,M4.1.0/3", "<+0330>-3:30", "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1",
				     "XXX3YYY,J60/2,J300", "XXX-2YYY-3,59/0,300/25", "NZST-12NZDT,M9.5.0,M4.1.0/3",
				     "EST5EDT4,M3.2.0/2:30:15,M11.1.0/1:00", "ABC+1:02:03", "EST5EDT",
				     ":Test/East", "Test/East", "Test/South", "Test/Fixed", "Test/Moved", "",
				     "Bad1", "A", "ABC", "Test/Missing"};
	for (const char *r : rules)
		zone(r);
	// localtime() reads TZ again; localtime_r not until tzset().
	setenv("TZ", "UTC0", 1);
	tzset();
	setenv("TZ", "EST5", 1);
	time_t v = 0;
	tm t;
	put("localtime_r after a change: ");
	// Has to come before the localtime call, which takes up the new TZ and would change what
	// localtime_r gives.
	fields(*localtime_r(&v, &t));
	put("\nlocaltime after a change: ");
	fields(*localtime(&v));
	put("\n");
	// timegm normalises as mktime does, in UTC.
	tm g = make(100, 14, 33, 25, -10, 70, 0, 0, 1);
	put("timegm: ");
	// Month 14 of 2000 is March 2001, its day 33 is 2 April, and 25 hours, -10 minutes and 70
	// seconds lead to 3 April 2001, 00:51:10.
	num(timegm(&g));
	put(" ");
	fields(g);
	put("\n");
}

void wide_section()
{
	setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
	tzset();
	// 67767976233532799 is the last second in UTC whose tm_year fits an int. One second later
	// gmtime_r has no year to give, but localtime_r, five hours behind, still has. The negative
	// value near it is one second before the earliest year that fits.
	const long long times[] = {4102444800LL, 253402300799LL, -62135596800LL, 67767976233532799LL,
				   67767976233532800LL, -67768040609740801LL, 0x7fffffffffffffffLL};
	for (long long ll : times) {
		time_t v = static_cast<time_t>(ll);
		tm t;
		*__errno_location() = 0;
		put("gmtime ");
		num(ll);
		put(": ");
		if (gmtime_r(&v, &t))
			fields(t);
		else
			put("(null)");
		put(" localtime: ");
		if (localtime_r(&v, &t))
			fields(t);
		else
			put("(null)");
		put("\n");
	}
	tm t = make(2147483647, 11, 31, 23, 59, 59, 0, 0, 0);
	put("mktime at the end: ");
	num(mktime(&t));
	put("\n");
	t = make(200, 6, 1, 12, 0, 0, 0, 0, -1);
	put("mktime 2100: ");
	num(mktime(&t));
	put(" ");
	fields(t);
	put("\n");
	char out[64];
	// Relies on mktime having filled in the weekday and day of the year, from which %G is worked
	// out.
	size_t n = strftime(out, sizeof out, "%s %Y %G %C %y", &t);
	line::bytes(out, n);
	put("\n");
}

} // namespace

int main(int argc, char **argv)
{
	const char *s = argc > 1 ? argv[1] : "";
	// True only if both strings end together, so a prefix does not match. The loop stops at the
	// first difference, hence never runs past the end of w.
	auto is = [s](const char *w) {
		const char *p = s;
		while (*p && *p == *w)
			++p, ++w;
		return *p == *w;
	};
	if (is("strftime"))
		strftime_section();
	else if (is("zones"))
		zones_section();
	else if (is("wide"))
		wide_section();
	else if (is("width"))
		num(sizeof(time_t));
	else
		return 2;
	line::flush();
	return 0;
}
