// SPDX-License-Identifier: MIT
// memmove's variant for this processor, chosen at the first call, which
// memcpy takes too.
#include "x86.hpp"

namespace {

void *first(void *d, const void *s, size_t n)
{
	__console_memmove_fn = __console::pick(CONSOLE_X86_WORD(memmove), __console_memmove_sse2,
		__console_memmove_avx2, __console_memmove_avx512bw);
	return __console_memmove_fn(d, s, n);
}

} // namespace

void *(*__console_memmove_fn)(void *, const void *, size_t) = first;
