// SPDX-License-Identifier: MIT
// The variant for this processor, chosen at the first call: AVX2's where
// there is AVX-512 too, which is slower here at most lengths, its four
// vectors' masks joined in mask registers where AVX2 joins the vectors.
#include "x86.hpp"

namespace {

char * first(const char *, int);
char * (*chosen)(const char *, int) = first;

char * first(const char *s, int c)
{
	chosen = __console::pick(CONSOLE_X86_WORD(strchr), __console_strchr_sse2,
		__console_strchr_avx2, __console_strchr_avx2);
	return chosen(s, c);
}

} // namespace

extern "C" char * strchr(const char *s, int c)
{
	return chosen(s, c);
}
