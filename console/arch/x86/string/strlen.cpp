// SPDX-License-Identifier: MIT
// The variant for this processor, chosen at the first call: AVX2's where
// there is AVX-512 too, which is slower here at most lengths, its four
// vectors' masks joined in mask registers where AVX2 joins the vectors.
#include "x86.hpp"

namespace {

size_t first(const char *);
size_t (*chosen)(const char *) = first;

size_t first(const char *s)
{
	chosen = __console::pick(CONSOLE_X86_WORD(strlen), __console_strlen_sse2,
		__console_strlen_avx2, __console_strlen_avx2);
	return chosen(s);
}

} // namespace

extern "C" size_t strlen(const char *s)
{
	return chosen(s);
}
