// SPDX-License-Identifier: MIT
#include "multibyte/mb.hpp"

using namespace __console;

namespace {

// The least value of a sequence of len bytes: less is an overlong form.
constexpr unsigned least[7] = {0, 0, 0x80, 0x800, 0x10000, 0x200000, 0x4000000};

size_t refuse(__console_mbstate *st)
{
	st->count = 0;
	*__errno_location() = EILSEQ;
	return mb_error;
}

} // namespace

size_t __console_mb_decode(unsigned *wc, const unsigned char *s, size_t n, __console_mbstate *st, bool utf8)
{
	size_t used = 0;
	int want = st->count & 0xff, len = st->count >> 8;
	unsigned v = st->value;
	if (!want) {
		unsigned c = s[used++];
		if (c < 0x80) {
			*wc = c;
			return c ? 1 : 0;
		}
		if (!utf8 || c < 0xc2 || c > 0xfd)
			return refuse(st);
		// The lead byte's ones count the sequence's bytes.
		len = 2;
		while (c & 0x80 >> len)
			++len;
		want = len - 1;
		v = c & (0x7f >> len);
	}
	for (; want && used < n; ++used) {
		unsigned c = s[used];
		if ((c & 0xc0) != 0x80)
			return refuse(st);
		v = v << 6 | (c & 0x3f);
		--want;
	}
	if (want) {
		st->count = want | len << 8;
		st->value = v;
		return mb_partial;
	}
	st->count = 0;
	// An overlong form or a surrogate is refused whole, as glibc does: at
	// its last byte.
	if (v < least[len] || (v >= 0xd800 && v < 0xe000))
		return refuse(st);
	*wc = v;
	return v ? used : 0;
}
