// SPDX-License-Identifier: MIT
// An item of l's category data, as glibc's C locale has it (C.UTF-8 differs
// only in its codeset): an item is its category shifted 16 bits, or'ed with
// its index. Wide items point to wchar_t strings; the _WC items and a few
// others are a word in the pointer's place, as glibc's union of the two has
// it; "" in either width for any item there is not.
#include "locale/locale.hpp"

using namespace __console;

namespace {

// A string in both widths, the wide one for libstdc++'s wchar_t facets.
#define CONSOLE_DAYS(P) P##"Sun", P##"Mon", P##"Tue", P##"Wed", P##"Thu", P##"Fri", P##"Sat"
#define CONSOLE_WEEKDAYS(P)                                                            \
	P##"Sunday", P##"Monday", P##"Tuesday", P##"Wednesday", P##"Thursday", P##"Friday", \
		P##"Saturday"
#define CONSOLE_MONTHS(P)                                                                   \
	P##"Jan", P##"Feb", P##"Mar", P##"Apr", P##"May", P##"Jun", P##"Jul", P##"Aug", P##"Sep", \
		P##"Oct", P##"Nov", P##"Dec"
#define CONSOLE_FULL_MONTHS(P)                                                       \
	P##"January", P##"February", P##"March", P##"April", P##"May", P##"June", P##"July", \
		P##"August", P##"September", P##"October", P##"November", P##"December"
// LC_TIME's first 44 items, and glibc's date(1) format.
#define CONSOLE_TIME(P)                                                                   \
	CONSOLE_DAYS(P), CONSOLE_WEEKDAYS(P), CONSOLE_MONTHS(P), CONSOLE_FULL_MONTHS(P), P##"AM", \
		P##"PM", P##"%a %b %e %H:%M:%S %Y", P##"%m/%d/%y", P##"%H:%M:%S", P##"%I:%M:%S %p"

const char *const time_items[] = {CONSOLE_TIME()};
const wchar_t *const wide_time_items[] = {CONSOLE_TIME(L)};
const char *const months[] = {CONSOLE_FULL_MONTHS(), CONSOLE_MONTHS()};
const wchar_t *const wide_months[] = {CONSOLE_FULL_MONTHS(L), CONSOLE_MONTHS(L)};
constexpr int time_count = sizeof time_items / sizeof *time_items;

char *text(const char *s)
{
	return const_cast<char *>(s);
}

char *text(const wchar_t *s)
{
	return reinterpret_cast<char *>(const_cast<wchar_t *>(s));
}

// "" in either width.
char *empty()
{
	return text(L"");
}

// A word where the item is one, in the pointer's first bytes.
char *word(unsigned w)
{
	union {
		char *p;
		unsigned w;
	} u = {};
	u.w = w;
	return u.p;
}

// The monetary numbers in the C locale: none, CHAR_MAX as a byte.
bool unset(int i)
{
	return (i >= 7 && i <= 14) || (i >= 16 && i <= 21) || (i >= 24 && i <= 37);
}

char *time_item(int i)
{
	if (i < time_count)
		return text(time_items[i]);
	if (i >= 52 && i < 52 + time_count)
		return text(wide_time_items[i - 52]);
	if (i >= 111 && i < 159) {
		// __ALTMON_1 on: full names, wide ones, short ones, wide short ones.
		int group = (i - 111) / 12, month = (i - 111) % 12 + (group >= 2 ? 12 : 0);
		return group % 2 ? text(wide_months[month]) : text(months[month]);
	}
	switch (i) {
	case 104:
	case 106:
		return text("\1");
	case 105:
		return text("\2");
	case 108:
		return text("%a %b %e %H:%M:%S %Z %Y");
	case 109:
		return text(L"%a %b %e %H:%M:%S %Z %Y");
	}
	return empty();
}

} // namespace

extern "C" char *__nl_langinfo_l(int item, locale_t l)
{
	int category = item >> 16, i = item & 0xffff;
	if (category < 0 || category >= lc_last || category == lc_all)
		return empty();
	const char *codeset = l->__locales[category]->codeset;
	switch (category) {
	case 0: // LC_CTYPE
		if (i == 13)
			return word(l->__locales[0]->utf8 ? 6 : 1);
		if (i == 14)
			return text(codeset);
		break;
	case 1: // LC_NUMERIC
		switch (i) {
		case 0:
			return text(".");
		case 3:
			return word('.');
		case 4:
			return word(0);
		case 5:
			return text(codeset);
		}
		break;
	case 2: // LC_TIME
		if (i == 110)
			return text(codeset);
		return time_item(i);
	case 4: // LC_MONETARY
		if (unset(i))
			return text("\377");
		switch (i) {
		case 15:
			return text("-");
		case 38:
		case 40:
			return word(10101);
		case 39:
		case 41:
			return word(99991231);
		case 43:
		case 44:
			return word(0);
		case 45:
			return text(codeset);
		}
		break;
	case 5: // LC_MESSAGES
		switch (i) {
		case 0:
			return text("^[yY]");
		case 1:
			return text("^[nN]");
		case 4:
			return text(codeset);
		}
		break;
	}
	return empty();
}

extern "C" [[gnu::weak, gnu::alias("__nl_langinfo_l")]] char *nl_langinfo_l(int, locale_t);
