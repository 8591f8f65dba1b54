// SPDX-License-Identifier: MIT
// The variant for this processor, chosen at the first call.
#include "x86.hpp"

namespace {

void *first(void *, int, size_t);
void *(*chosen)(void *, int, size_t) = first;

void *first(void *d, int c, size_t n)
{
	chosen = __console::pick(CONSOLE_X86_WORD(memset), __console_memset_sse2,
		__console_memset_avx2, __console_memset_avx512bw);
	return chosen(d, c, n);
}

} // namespace

extern "C" void *memset(void *d, int c, size_t n)
{
	return chosen(d, c, n);
}
