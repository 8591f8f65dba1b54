// SPDX-License-Identifier: MIT
#include "multibyte/mb.hpp"

using namespace __console;

// Writes wc as one byte below 0x80, else as a lead byte and six-bit continuation bytes filled from
// the last backwards.
size_t __console_mb_encode(char *s, unsigned wc, bool utf8)
{
	if (wc < 0x80) {
		*s = static_cast<char>(wc);
		return 1;
	}
	if (!utf8 || wc > 0x7fffffff || (wc >= 0xd800 && wc < 0xe000)) {
		*__errno_location() = EILSEQ;
		return mb_error;
	}
	size_t len = 2;
	// len bytes hold 5 * len + 1 bits: 0x20ac passes 11 bits but fits 16, so 3 bytes, e2 82 ac.
	while (len < 6 && wc >= 1u << (5 * len + 1))
		++len;
	for (size_t i = len - 1; i > 0; --i, wc >>= 6)
		s[i] = static_cast<char>(0x80 | (wc & 0x3f));
	s[0] = static_cast<char>((0xff00 >> len) | wc);
	return len;
}
