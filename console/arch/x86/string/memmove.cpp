// SPDX-License-Identifier: MIT
// The variant for this processor, chosen at the first call.
#include "x86.hpp"

namespace {

void * first(void *, const void *, size_t);
void * (*chosen)(void *, const void *, size_t) = first;

void * first(void *d, const void *s, size_t n)
{
	chosen = __console::pick(CONSOLE_X86_WORD(memmove), __console_memmove_sse2, __console_memmove_avx2,
		__console_memmove_avx512bw);
	return chosen(d, s, n);
}

} // namespace

extern "C" void * memmove(void *d, const void *s, size_t n)
{
	return chosen(d, s, n);
}
