// SPDX-License-Identifier: MIT
// The multibyte conversions' shared steps: the C locale's bytes, where only
// ASCII is a character (as glibc has it: a byte above 127 is EILSEQ), and
// UTF-8 as glibc reads and writes it, in sequences of up to six bytes for
// values up to 0x7fffffff, with no surrogates and no overlong forms.
#pragma once

#include "locale/errno.hpp"
#include "locale/locale.hpp"

extern "C" {
// glibc's mbstate_t, 8 bytes: here the bytes still wanted and the
// sequence's length (count), and the value so far.
struct __console_mbstate {
	int count;
	unsigned value;
};
}

namespace __console {

constexpr size_t mb_error = static_cast<size_t>(-1), mb_partial = static_cast<size_t>(-2);

} // namespace __console

extern "C" {
// One character from the n bytes at s (n > 0) in state st, to *wc, in
// UTF-8 or else ASCII: the bytes it took (0 for a null character),
// mb_partial where all n belong to an unfinished one (kept in st), or
// mb_error with errno EILSEQ (st reset).
size_t __console_mb_decode(unsigned *wc, const unsigned char *s, size_t n, __console_mbstate *st, bool utf8);

// wc's bytes at s (room for 6) in UTF-8 or else ASCII: how many, or
// mb_error with errno EILSEQ.
size_t __console_mb_encode(char *s, unsigned wc, bool utf8);
}
