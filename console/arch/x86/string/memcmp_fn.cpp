// SPDX-License-Identifier: MIT
// memcmp's variant for this processor, chosen at the first call, which
// bcmp takes too.
#include "x86.hpp"

namespace {

int first(const void *a, const void *b, size_t n)
{
	__console_memcmp_fn = __console::pick(CONSOLE_X86_WORD(memcmp), __console_memcmp_sse2,
		__console_memcmp_avx2, __console_memcmp_avx512bw);
	return __console_memcmp_fn(a, b, n);
}

} // namespace

int (*__console_memcmp_fn)(const void *, const void *, size_t) = first;
