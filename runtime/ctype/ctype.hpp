// SPDX-License-Identifier: MIT
// glibc's character classes: a bit each in a 16-bit mask, where the byte
// order decides which (its ctype.h's _ISbit), so that its inline lookups in
// a program's code read the runtime's tables right.
#pragma once

#include "locale/locale.hpp"

namespace __console {

constexpr unsigned short ctype_bit(int bit)
{
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
	return static_cast<unsigned short>(1 << bit);
#else
	return static_cast<unsigned short>(bit < 8 ? (1 << bit) << 8 : (1 << bit) >> 8);
#endif
}

enum : unsigned short {
	is_upper = ctype_bit(0),
	is_lower = ctype_bit(1),
	is_alpha = ctype_bit(2),
	is_digit = ctype_bit(3),
	is_xdigit = ctype_bit(4),
	is_space = ctype_bit(5),
	is_print = ctype_bit(6),
	is_graph = ctype_bit(7),
	is_blank = ctype_bit(8),
	is_cntrl = ctype_bit(9),
	is_punct = ctype_bit(10),
	is_alnum = ctype_bit(11),
};

// c's class bits in l as glibc gives them: the table's word masked, so a
// nonzero of the bit's own value, not 1. EOF and the bytes above 127 are in
// no class.
inline int ctype_is(int c, unsigned short bit, locale_t l)
{
	return l->__ctype_b[c] & bit;
}
} // namespace __console

namespace __console {
// A wide character's class bits: ASCII's as the narrow tables give them, as
// glibc's iswalpha and the rest do; nothing above.
inline int wide_is(unsigned wc, unsigned short bit)
{
	return wc < 128 ? __console_ctype.b[wc + 128] & bit : 0;
}
} // namespace __console
