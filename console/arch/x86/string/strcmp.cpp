// SPDX-License-Identifier: MIT
// The variant for this processor, chosen at the first call.
#include "x86.hpp"

namespace {

int first(const char *, const char *);
int (*chosen)(const char *, const char *) = first;

int first(const char *a, const char *b)
{
	chosen = __console::pick(CONSOLE_X86_WORD(strcmp), __console_strcmp_sse2,
		__console_strcmp_avx2, CONSOLE_X86_MASKED(strcmp));
	return chosen(a, b);
}

} // namespace

extern "C" int strcmp(const char *a, const char *b)
{
	return chosen(a, b);
}
