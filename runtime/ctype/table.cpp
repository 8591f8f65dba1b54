// SPDX-License-Identifier: MIT
// The C locale's tables, which C.UTF-8 shares: ASCII's classes, its case
// mappings, and every other byte as it is (EOF, -1, at -1). Indexed from
// -128 as a signed char reads them.
#include "ctype/ctype.hpp"

using namespace __console;

namespace {

constexpr unsigned short classes(int c)
{
	if (c < 0 || c > 127)
		return 0;
	bool upper = c >= 'A' && c <= 'Z', lower = c >= 'a' && c <= 'z';
	bool digit = c >= '0' && c <= '9';
	bool alpha = upper || lower, alnum = alpha || digit;
	bool graph = c > ' ' && c < 127;
	bool space = c == ' ' || (c >= '\t' && c <= '\r');
	unsigned short m = 0;
	m |= upper ? is_upper : 0;
	m |= lower ? is_lower : 0;
	m |= alpha ? is_alpha : 0;
	m |= digit ? is_digit : 0;
	m |= digit || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') ? is_xdigit : 0;
	m |= space ? is_space : 0;
	m |= graph || c == ' ' ? is_print : 0;
	m |= graph ? is_graph : 0;
	m |= c == ' ' || c == '\t' ? is_blank : 0;
	m |= c < ' ' || c == 127 ? is_cntrl : 0;
	m |= graph && !alnum ? is_punct : 0;
	m |= alnum ? is_alnum : 0;
	return m;
}

// A negative char but EOF maps to its byte, as glibc's tables have it.
constexpr int byte(int c)
{
	return c < -1 ? c + 256 : c;
}

constexpr __console_ctype_tables make()
{
	__console_ctype_tables t{};
	for (int c = -128; c < 256; ++c) {
		t.b[c + 128] = classes(c);
		t.lower[c + 128] = c >= 'A' && c <= 'Z' ? c + 32 : byte(c);
		t.upper[c + 128] = c >= 'a' && c <= 'z' ? c - 32 : byte(c);
	}
	return t;
}

} // namespace

const __console_ctype_tables __console_ctype = make();
