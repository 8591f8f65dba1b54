// SPDX-License-Identifier: MIT
// strftime and wcsftime in the C locale, each conversion, flag (_ - 0 ^ #),
// width and E/O modifier as glibc's: the count of characters, or 0 where
// they and the terminating null do not fit in max.
#include "time.hpp"

using namespace __console;

extern "C" bool __console_mktime(tm *tm, i64 *result);

namespace {

const char *const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char *const months[] = {"January", "February", "March", "April", "May", "June", "July",
			      "August", "September", "October", "November", "December"};

// The first day of the ISO week that holds yday, less yday's own: negative
// where the week began in the year before.
int iso_week_days(int yday, int wday)
{
	// Counts days from the Monday of ISO week 1. big, 378, is a multiple of 7 that keeps the
	// dividend positive down to a yday of -366, as % would otherwise give a negative remainder. 1
	// January on a Friday: 377 % 7 = 6, so 0 - 6 + 3 = -3, a week of the year before.
	int big = (366 / 7 + 2) * 7;
	return yday - (yday - wday + 4 + big) % 7 + 4 - 1;
}

// The output so far: i counts the characters and p moves along with them. A null p counts without
// storing, which is how run measures a subformat. Once full is set it stays set.
template <class C> struct out {
	C *p;
	size_t max, i;
	bool full;

	// n characters from s (s null: c n times), after width's padding.
	void add(const char *s, size_t n, int width, int pad, int upper, int lower, bool wide_zone)
	{
		(void)wide_zone;
		size_t w = width > 0 && static_cast<size_t>(width) > n ? static_cast<size_t>(width) : n;
		// The comparison is >= to keep a place for the null: with max 5 and i 0, four characters
		// fit and five do not.
		if (full || w >= max - i) {
			full = true;
			return;
		}
		if (p) {
			for (size_t k = n; k < w; ++k)
				*p++ = pad == '0' ? C('0') : C(' ');
			for (size_t k = 0; k < n; ++k) {
				unsigned char c = static_cast<unsigned char>(s[k]);
				if (lower && c >= 'A' && c <= 'Z')
					c = static_cast<unsigned char>(c + 32);
				else if (upper && c >= 'a' && c <= 'z')
					c = static_cast<unsigned char>(c - 32);
				*p++ = C(c);
			}
		}
		i += w;
	}
};

size_t len(const char *s)
{
	size_t n = 0;
	while (s[n])
		++n;
	return n;
}

// Walks the format once. The switch settles each conversion as a text, a subformat, a number or a
// bad one to be copied as written, and the code after it writes whichever it is. The result is 0
// as soon as something does not fit, but also for an empty output.
template <class C> size_t run(C *s, size_t max, const C *format, const tm *tp)
{
	out<C> o{s, max, 0, false};
	// Hour 0 becomes 12 and 13 becomes 1.
	int hour12 = tp->tm_hour > 12 ? tp->tm_hour - 12 : tp->tm_hour == 0 ? 12 : tp->tm_hour;
	const char *zone = tp->tm_zone;
	for (const C *f = format; *f; ++f) {
		if (*f != C('%')) {
			if (o.full || 1 >= o.max - o.i)
				return 0;
			if (o.p)
				*o.p++ = *f;
			++o.i;
			continue;
		}
		const C *start = f;
		// Flags may repeat in any order; the last of the padding flags holds.
		int pad = 0, upper = 0, lower = 0, change = 0, width = -1;
		for (;;) {
			C c = *++f;
			if (c == C('_') || c == C('-') || c == C('0'))
				pad = static_cast<int>(c);
			else if (c == C('^'))
				upper = 1;
			else if (c == C('#'))
				change = 1;
			else
				break;
		}
		if (*f >= C('0') && *f <= C('9')) {
			width = 0;
			do {
				int d = static_cast<int>(*f - C('0'));
				// Tested before multiplying, so a long run of digits stops at the largest int
				// instead of overflowing.
				width = width > (__INT_MAX__ - d) / 10 ? __INT_MAX__ : width * 10 + d;
			} while (*++f >= C('0') && *f <= C('9'));
		}
		int modifier = 0;
		if (*f == C('E') || *f == C('O'))
			modifier = static_cast<int>(*f++);
		int digits = 0;
		long long value = 0;
		bool spacepad = false, number = true;
		const char *text = nullptr;
		const char *sub = nullptr;
		char buf[24];
		bool bad = false;
		switch (static_cast<int>(*f)) {
		case '%':
			text = "%";
			number = false;
			break;
		case 'a':
		case 'A':
			bad = modifier != 0;
			if (change)
				upper = 1, lower = 0;
			text = tp->tm_wday < 0 || tp->tm_wday > 6 ? "?" : days[tp->tm_wday];
			// The test of text[1] keeps "?" whole: it has no third character to copy.
			if (*f == C('a') && text[1]) {
				buf[0] = text[0], buf[1] = text[1], buf[2] = text[2], buf[3] = 0;
				text = buf;
			}
			number = false;
			break;
		case 'b':
		case 'h':
		case 'B':
			if (change)
				upper = 1, lower = 0;
			bad = modifier == 'E';
			text = tp->tm_mon < 0 || tp->tm_mon > 11 ? "?" : months[tp->tm_mon];
			if (*f != C('B') && text[1]) {
				buf[0] = text[0], buf[1] = text[1], buf[2] = text[2], buf[3] = 0;
				text = buf;
			}
			number = false;
			break;
		case 'c':
			bad = modifier == 'O';
			sub = "%a %b %e %H:%M:%S %Y";
			break;
		case 'C': {
			long long y = i64(tp->tm_year) + 1900;
			digits = 1;
			// Rounds down, where division rounds towards zero: year -1 gives 0 - 1 = -1.
			value = y / 100 - (y % 100 < 0);
			break;
		}
		case 'x':
			bad = modifier == 'O';
			sub = "%m/%d/%y";
			break;
		case 'D':
			bad = modifier != 0;
			sub = "%m/%d/%y";
			break;
		case 'd':
			bad = modifier == 'E';
			digits = 2, value = tp->tm_mday;
			break;
		case 'e':
			bad = modifier == 'E';
			digits = 2, value = tp->tm_mday, spacepad = true;
			break;
		case 'F':
			bad = modifier != 0;
			sub = "%Y-%m-%d";
			break;
		case 'H':
			bad = modifier == 'E';
			digits = 2, value = tp->tm_hour;
			break;
		case 'I':
			bad = modifier == 'E';
			digits = 2, value = hour12;
			break;
		case 'k':
			bad = modifier == 'E';
			digits = 2, value = tp->tm_hour, spacepad = true;
			break;
		case 'l':
			bad = modifier == 'E';
			digits = 2, value = hour12, spacepad = true;
			break;
		case 'j':
			bad = modifier == 'E';
			digits = 3, value = 1 + i64(tp->tm_yday);
			break;
		case 'M':
			bad = modifier == 'E';
			digits = 2, value = tp->tm_min;
			break;
		case 'm':
			bad = modifier == 'E';
			digits = 2, value = i64(tp->tm_mon) + 1;
			break;
		case 'n':
			text = "\n";
			number = false;
			break;
		case 't':
			text = "\t";
			number = false;
			break;
		case 'P':
		case 'p':
			if (*f == C('P'))
				lower = 1;
			if (change)
				upper = 0, lower = 1;
			text = tp->tm_hour > 11 ? "PM" : "AM";
			number = false;
			break;
		case 'R':
			sub = "%H:%M";
			break;
		case 'r':
			sub = "%I:%M:%S %p";
			break;
		case 'S':
			bad = modifier == 'E';
			digits = 2, value = tp->tm_sec;
			break;
		case 's': {
			// On a copy, since __console_mktime writes the normalised fields back and tp is const.
			tm l = *tp;
			i64 t;
			value = __console_mktime(&l, &t) ? t : -1;
			digits = 1;
			break;
		}
		case 'X':
			bad = modifier == 'O';
			sub = "%H:%M:%S";
			break;
		case 'T':
			sub = "%H:%M:%S";
			break;
		case 'u':
			// Sunday's 0 becomes 7: (0 - 1 + 7) % 7 + 1.
			digits = 1, value = (tp->tm_wday - 1 + 7) % 7 + 1;
			break;
		case 'U':
			bad = modifier == 'E';
			// Days before the first Sunday are week 0: yday 0 on a Wednesday gives (0 - 3 + 7) / 7
			// = 0, on a Sunday 1.
			digits = 2, value = (tp->tm_yday - tp->tm_wday + 7) / 7;
			break;
		case 'V':
		case 'g':
		case 'G': {
			bad = modifier == 'E';
			int year = static_cast<int>(i64(tp->tm_year) + 1900);
			int d = iso_week_days(tp->tm_yday, tp->tm_wday);
			// Before this year's week 1, so the day is counted again from the year before, with
			// that year's length added.
			if (d < 0) {
				--year;
				d = iso_week_days(tp->tm_yday + (365 + leap(year)), tp->tm_wday);
			} else {
				// The last days of December may be in the next year's week 1. 31 December 2024, a
				// Tuesday, has yday 365: 365 - 366 = -1 gives n = 1, so it is week 1 of 2025.
				int n = iso_week_days(tp->tm_yday - (365 + leap(year)), tp->tm_wday);
				if (n >= 0) {
					++year;
					d = n;
				}
			}
			if (*f == C('g'))
				digits = 2, value = (year % 100 + 100) % 100;
			else if (*f == C('G'))
				digits = 1, value = year;
			else
				digits = 2, value = d / 7 + 1;
			break;
		}
		case 'W':
			bad = modifier == 'E';
			digits = 2, value = (tp->tm_yday - (tp->tm_wday - 1 + 7) % 7 + 7) / 7;
			break;
		case 'w':
			bad = modifier == 'E';
			digits = 1, value = tp->tm_wday;
			break;
		case 'Y':
			bad = modifier == 'O';
			digits = 1, value = i64(tp->tm_year) + 1900;
			break;
		case 'y':
			digits = 2, value = (tp->tm_year % 100 + 100) % 100;
			break;
		case 'Z':
			if (change)
				upper = 0, lower = 1;
			// tm_zone comes first; tzname, brought up to date by tzset, serves only where that is
			// null or empty and tm_isdst is not negative.
			if (!(zone && *zone) && tp->tm_isdst >= 0) {
				tzset();
				zone = tp->tm_isdst <= 1 ? tzname[tp->tm_isdst] : "?";
			}
			text = zone ? zone : "";
			number = false;
			break;
		case 'z': {
			if (tp->tm_isdst < 0) {
				number = false;
				text = "";
				// Without a width the empty text stays empty, not padded.
				width = -1;
				break;
			}
			long diff = tp->tm_gmtoff;
			o.add(diff < 0 ? "-" : "+", 1, width, pad, 0, 0, false);
			if (diff < 0)
				diff = -diff;
			diff /= 60;
			// Minutes to hhmm: 19800 seconds are 330 minutes, 5 * 100 + 30 = 530, written 0530
			// after the sign.
			digits = 4, value = (diff / 60) * 100 + diff % 60;
			break;
		}
		default:
			bad = true;
			// The format ended within the conversion: one step back lets the loop's ++f land on
			// the null, not past it.
			if (!*f)
				--f;
			break;
		}
		if (bad) {
			// The conversion as it was written, from its '%'.
			size_t n = static_cast<size_t>(f - start) + 1;
			if (o.full || (width > 0 && static_cast<size_t>(width) > n ? static_cast<size_t>(width) : n) >= o.max - o.i)
				return 0;
			size_t w = width > 0 && static_cast<size_t>(width) > n ? static_cast<size_t>(width) : n;
			if (o.p) {
				for (size_t k = n; k < w; ++k)
					*o.p++ = pad == '0' ? C('0') : C(' ');
				for (size_t k = 0; k < n; ++k) {
					C c = start[k];
					if (upper && c >= C('a') && c <= C('z'))
						c = C(c - 32);
					*o.p++ = c;
				}
			}
			o.i += w;
			continue;
		}
		if (sub) {
			// The whole of the subformat padded to the width, then its case.
			C wsub[24];
			// The longest subformat, %c's, has 20 characters and a null; one of 24 or more would
			// need a larger wsub.
			size_t k = 0;
			for (; sub[k]; ++k)
				wsub[k] = C(sub[k]);
			wsub[k] = 0;
			// Measured first without storing, as the padding goes before text whose length is not
			// yet known.
			size_t n = run<C>(nullptr, static_cast<size_t>(-1), wsub, tp);
			size_t w = width > 0 && static_cast<size_t>(width) > n ? static_cast<size_t>(width) : n;
			if (o.full || w >= o.max - o.i)
				return 0;
			if (o.p) {
				for (size_t j = n; j < w; ++j)
					*o.p++ = pad == '0' ? C('0') : C(' ');
				C *from = o.p;
				// The check above leaves more than n places here, so this pass fits with its null,
				// which the next output overwrites.
				run<C>(o.p, o.max - o.i - (w - n), wsub, tp);
				o.p += n;
				if (upper)
					for (; from < o.p; ++from)
						if (*from >= C('a') && *from <= C('z'))
							*from = C(*from - 32);
			}
			o.i += w;
			continue;
		}
		if (!number) {
			o.add(text, len(text), width, pad, upper, lower, false);
			if (o.full)
				return 0;
			continue;
		}
		// A number: at least digits wide, zeros or (_, %e, %k, %l) spaces.
		if (spacepad && pad != '0' && pad != '-')
			pad = '_';
		// A larger width takes the place of digits, so the padding below fills it with zeros or
		// spaces; %s keeps its width for add.
		if (width > digits && *f != C('s'))
			digits = width;
		bool neg = value < 0;
		// Negated as unsigned, so that the lowest value does not overflow.
		unsigned long long u = neg ? 0 - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
		if (*f != C('s'))
			u = static_cast<unsigned>(u);
		// Written from the last digit backwards; 24 bytes hold the 20 digits of a 64-bit number
		// and a sign.
		char *b = buf + sizeof buf;
		do
			*--b = static_cast<char>('0' + u % 10);
		while (u /= 10);
		if (neg)
			*--b = '-';
		if (pad != '-') {
			int padding = digits - static_cast<int>(buf + sizeof buf - b);
			if (padding > 0) {
				if (pad == '_') {
					if (static_cast<size_t>(padding) >= o.max - o.i)
						return 0;
					if (o.p)
						for (int k = 0; k < padding; ++k)
							*o.p++ = C(' ');
					o.i += static_cast<size_t>(padding);
					// The spaces written count towards the width, or add would pad again.
					width = width > padding ? width - padding : 0;
				} else {
					if (static_cast<size_t>(digits) >= o.max - o.i)
						return 0;
					// The sign goes before the zeros and so leaves b: year -5 under %5Y is "-",
					// three zeros and "5", -0005.
					if (neg) {
						++b;
						if (o.p)
							*o.p++ = C('-');
						++o.i;
					}
					if (o.p)
						for (int k = 0; k < padding; ++k)
							*o.p++ = C('0');
					o.i += static_cast<size_t>(padding);
					width = 0;
				}
			}
		}
		o.add(b, static_cast<size_t>(buf + sizeof buf - b), width, pad, 0, 0, false);
		if (o.full)
			return 0;
	}
	// With max 0 there is no place even for the null.
	if (o.p && max)
		*o.p = 0;
	return o.i;
}

} // namespace

extern "C" size_t __console_strftime(char *s, size_t max, const char *format, const tm *tm)
{
	return run<char>(s, max, format, tm);
}

// max counts wide characters, not bytes.
extern "C" size_t __console_wcsftime(wchar_t *s, size_t max, const wchar_t *format, const tm *tm)
{
	return run<wchar_t>(s, max, format, tm);
}
