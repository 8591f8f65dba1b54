// SPDX-License-Identifier: MIT
// The variant for this processor, chosen at the first call.
#include "x86.hpp"

namespace {

int first(const char *, const char *, size_t);
int (*chosen)(const char *, const char *, size_t) = first;

int first(const char *a, const char *b, size_t n)
{
	chosen = __console::pick(CONSOLE_X86_WORD(strncmp), __console_strncmp_sse2,
		__console_strncmp_avx2, CONSOLE_X86_MASKED(strncmp));
	return chosen(a, b, n);
}

} // namespace

extern "C" int strncmp(const char *a, const char *b, size_t n)
{
	return chosen(a, b, n);
}
