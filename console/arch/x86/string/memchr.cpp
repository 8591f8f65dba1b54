// SPDX-License-Identifier: MIT
// The variant for this processor, chosen at the first call.
#include "x86.hpp"

namespace {

void *first(const void *, int, size_t);
void *(*chosen)(const void *, int, size_t) = first;

void *first(const void *s, int c, size_t n)
{
	chosen = __console::pick(CONSOLE_X86_WORD(memchr), __console_memchr_sse2,
		__console_memchr_avx2, CONSOLE_X86_MASKED(memchr));
	return chosen(s, c, n);
}

} // namespace

extern "C" void *memchr(const void *s, int c, size_t n)
{
	return chosen(s, c, n);
}
