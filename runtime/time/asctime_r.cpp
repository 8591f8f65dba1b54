// SPDX-License-Identifier: MIT
// glibc's "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", "???" for a day or month out
// of range, into buf's 26 bytes: EOVERFLOW where it would not fit.
#include "time.hpp"

using namespace __console;

namespace {

// v in at least width digits (zeros), then at least room bytes (spaces
// before).
char *put(char *p, char *end, long long v, int digits, int room)
{
	char tmp[24];
	int n = 0;
	unsigned long long u = v < 0 ? 0 - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
	do
		tmp[n++] = static_cast<char>('0' + u % 10);
	while (u /= 10);
	while (n < digits)
		tmp[n++] = '0';
	if (v < 0)
		tmp[n++] = '-';
	for (int i = n; i < room; ++i)
		if (p < end)
			*p++ = ' ';
		else
			return nullptr;
	while (n)
		if (p < end)
			*p++ = tmp[--n];
		else
			return nullptr;
	return p;
}

char *text(char *p, char *end, const char *s)
{
	for (; *s; ++s)
		if (p < end)
			*p++ = *s;
		else
			return nullptr;
	return p;
}

} // namespace

extern "C" char *__console_asctime(const tm *tm, char *buf, size_t size)
{
	static const char days[] = "SunMonTueWedThuFriSat", months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
	if (tm->tm_year > __INT_MAX__ - 1900) {
		*__errno_location() = eoverflow;
		return nullptr;
	}
	char day[4] = "???", mon[4] = "???";
	for (int i = 0; i < 3; ++i) {
		if (tm->tm_wday >= 0 && tm->tm_wday < 7)
			day[i] = days[3 * tm->tm_wday + i];
		if (tm->tm_mon >= 0 && tm->tm_mon < 12)
			mon[i] = months[3 * tm->tm_mon + i];
	}
	char *p = buf, *end = buf + size - 1;
	p = text(p, end, day);
	p = p ? text(p, end, " ") : p;
	p = p ? text(p, end, mon) : p;
	p = p ? put(p, end, tm->tm_mday, 1, 3) : p;
	p = p ? text(p, end, " ") : p;
	p = p ? put(p, end, tm->tm_hour, 2, 0) : p;
	p = p ? text(p, end, ":") : p;
	p = p ? put(p, end, tm->tm_min, 2, 0) : p;
	p = p ? text(p, end, ":") : p;
	p = p ? put(p, end, tm->tm_sec, 2, 0) : p;
	p = p ? text(p, end, " ") : p;
	p = p ? put(p, end, i64(tm->tm_year) + 1900, 1, 0) : p;
	p = p ? text(p, end, "\n") : p;
	if (!p) {
		*__errno_location() = eoverflow;
		return nullptr;
	}
	*p = 0;
	return buf;
}

extern "C" char *asctime_r(const tm *tm, char *buf)
{
	return __console_asctime(tm, buf, 26);
}
