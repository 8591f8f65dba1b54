// SPDX-License-Identifier: MIT
// What the time members share: glibc's layouts of time_t, struct tm and
// struct timespec for the ABI, the calendar's arithmetic, and the zone.
#pragma once

namespace __console {

// glibc's time_t: long, but 64 bits on the 32-bit ABIs that it was ported
// to after the kernel's 64-bit time calls (riscv32).
#if defined(__riscv) && __riscv_xlen == 32
using time_t = long long;
#else
using time_t = long;
#endif
using i64 = long long;
using size_t = decltype(sizeof 0);

// Where time_t is 32-bit, glibc's names for a 64-bit one too, which its
// headers call under _TIME_BITS=64: their timespec has 64-bit seconds and
// padding beside the nanoseconds, on the side the byte order puts first.
#if __SIZEOF_LONG__ == 4 && !(defined(__riscv) && __riscv_xlen == 32)
#define CONSOLE_TIME64
struct timespec64 {
	i64 tv_sec;
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
	int pad;
	long tv_nsec;
#else
	long tv_nsec;
	int pad;
#endif
};
#endif

} // namespace __console

extern "C" {
struct tm {
	int tm_sec, tm_min, tm_hour, tm_mday, tm_mon, tm_year, tm_wday, tm_yday, tm_isdst;
	long tm_gmtoff;
	const char *tm_zone;
};

struct timespec {
	__console::time_t tv_sec;
#if defined(__riscv) && __riscv_xlen == 32
	long tv_nsec;
	long pad;	// where the kernel writes the nanoseconds' upper half
#else
	long tv_nsec;
#endif
};

int *__errno_location();
void __tzset();
extern char *tzname[2];
extern long timezone;
extern int daylight;
__console::time_t mktime(struct tm *tm);
}

namespace __console {

constexpr int eoverflow_linux = 75;	// EOVERFLOW on every family but MIPS, Alpha, PA-RISC, SPARC
#if defined(__mips__)
constexpr int eoverflow = 79;
#elif defined(__alpha__) || defined(__sparc__)
constexpr int eoverflow = 92;
#elif defined(__hppa__)
constexpr int eoverflow = 237;
#else
constexpr int eoverflow = eoverflow_linux;
#endif
constexpr int einval = 22;

// Days from 1970-01-01 to y-m-d of the proleptic Gregorian calendar, m 1 to 12.
inline i64 days_from_civil(i64 y, int m, int d)
{
	y -= m <= 2;
	i64 era = (y >= 0 ? y : y - 399) / 400;
	i64 yoe = y - era * 400;
	i64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
	i64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
	return era * 146097 + doe - 719468;
}

inline bool leap(i64 y)
{
	return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

} // namespace __console

extern "C" {
// t seconds past the epoch, t + off, as broken-down fields (the zone's left
// to the caller); false where the year does not fit an int.
bool __console_breakdown(__console::i64 t, long off, tm *out);

// A broken-down time's seconds past the epoch as if universal, its fields
// out of range carried into the next as mktime does; false where the year
// overflows.
bool __console_seconds(const tm *tm, __console::i64 *t);

// The local zone at t (UTC): its offset east, daylight flag and name.
struct __console_zone {
	long off;
	int isdst;
	const char *abbr;
};
__console_zone __console_zone_at(__console::i64 t);

// TZ read, the first time alone.
void __console_tzset_once();
}

namespace {

// t in universal time, or in the local zone, as gmtime_r and localtime_r
// give it for either width of time_t: out, or null with EOVERFLOW.
inline tm *__console_gmtime(__console::i64 t, tm *out)
{
	if (!__console_breakdown(t, 0, out)) {
		*__errno_location() = __console::eoverflow;
		return nullptr;
	}
	out->tm_zone = "GMT";
	return out;
}

inline tm *__console_localtime(__console::i64 t, tm *out)
{
	__console_tzset_once();
	__console_zone z = __console_zone_at(t);
	if (!__console_breakdown(t, z.off, out)) {
		*__errno_location() = __console::eoverflow;
		return nullptr;
	}
	out->tm_isdst = z.isdst;
	out->tm_zone = z.abbr;
	return out;
}

} // namespace
