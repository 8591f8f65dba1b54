// SPDX-License-Identifier: MIT
// The variant for this processor, chosen at the first call.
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

extern "C" int memcmp(const void *a, const void *b, size_t n)
{
	return chosen(a, b, n);
}
