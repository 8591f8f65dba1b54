// SPDX-License-Identifier: MIT
// What compilers call for a memcmp that is only tested against zero:
// memcmp's variant for this processor, chosen at the first call.
#include "x86.hpp"

namespace {

int first(const void *, const void *, size_t);
int (*chosen)(const void *, const void *, size_t) = first;

int first(const void *a, const void *b, size_t n)
{
	chosen = __console::pick(CONSOLE_X86_WORD(memcmp), __console_memcmp_sse2, __console_memcmp_avx2,
		__console_memcmp_avx512bw);
	return chosen(a, b, n);
}

} // namespace

extern "C" int bcmp(const void *a, const void *b, size_t n)
{
	return chosen(a, b, n);
}
