// SPDX-License-Identifier: MIT
// A descriptor for conversion from one codeset to another, by glibc's names
// for ASCII, UTF-8 and wchar_t's (in any case and punctuation; "" is the
// thread's LC_CTYPE's); (iconv_t)-1 with errno EINVAL for any other.
#include "iconv/iconv.hpp"

using namespace __console;

__console::conversion __console_conversions[3][3] = {
	{{ascii, ascii}, {ascii, utf_8}, {ascii, ucs4}},
	{{utf_8, ascii}, {utf_8, utf_8}, {utf_8, ucs4}},
	{{ucs4, ascii}, {ucs4, utf_8}, {ucs4, ucs4}},
};

namespace {

struct named {
	const char *name;
	codeset set;
};

const named names[] = {
	{"ascii", ascii}, {"usascii", ascii}, {"ansix341968", ascii},
	{"646", ascii}, {"utf8", utf_8}, {"wchart", ucs4}, {"ucs4", ucs4}, {"utf32", ucs4},
	{"internal", ucs4},
};

int find(const char *name)
{
	if (!*name || (name[0] == '/' && name[1] == '/'))
		return utf8() ? utf_8 : ascii;
	for (const named &n : names)
		if (__console_codeset_is(name, n.name))
			return n.set;
	return -1;
}

} // namespace

extern "C" conversion *iconv_open(const char *to, const char *from)
{
	int t = find(to), f = find(from);
	if (t < 0 || f < 0) {
		*__errno_location() = EINVAL;
		return reinterpret_cast<conversion *>(-1L);
	}
	return &__console_conversions[f][t];
}
