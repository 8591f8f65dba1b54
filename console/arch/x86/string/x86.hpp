// SPDX-License-Identifier: MIT
// What the x86 string functions share: the processor's vector units, from
// how many bytes rep movsb and rep stosb take a copy or fill, each variant
// by name, and the choice among them that each function makes at its first
// call (its own pointer, which then leads to the variant straight away).
#pragma once

using size_t = decltype(sizeof 0);

extern "C" {
// Bits: 1 SSE2, 2 AVX2, 16 AVX-512 BW (each where the system saves its
// registers), 4 ERMS, 8 FSRM.
unsigned __console_x86_cpu();
// Copies and fills of this many bytes and more go to rep movsb and rep stosb.
extern size_t __console_x86_rep;
// The variants that memmove and memcpy, and memcmp and bcmp, go to.
extern void *(*__console_memmove_fn)(void *, const void *, size_t);
extern int (*__console_memcmp_fn)(const void *, const void *, size_t);
}

#define CONSOLE_X86_VARIANT(v)                                                        \
	extern "C" {                                                                  \
	void *__console_memmove_##v(void *, const void *, size_t);                    \
	void *__console_memset_##v(void *, int, size_t);                              \
	int __console_memcmp_##v(const void *, const void *, size_t);                 \
	void *__console_memchr_##v(const void *, int, size_t);                        \
	size_t __console_strlen_##v(const char *);                                    \
	char *__console_strchr_##v(const char *, int);                                \
	int __console_strcmp_##v(const char *, const char *);                         \
	int __console_strncmp_##v(const char *, const char *, size_t);                \
	}
CONSOLE_X86_VARIANT(sse2)
CONSOLE_X86_VARIANT(avx2)
CONSOLE_X86_VARIANT(avx512bw)
#ifdef __i386__
CONSOLE_X86_VARIANT(word)
// Where a processor has no SSE2, the functions a word at a time.
#define CONSOLE_X86_WORD(f) __console_##f##_word
#else
#define CONSOLE_X86_WORD(f) __console_##f##_sse2
#endif
// AVX-512's variant of a function whose work is in its masks, where they fit
// a register (x86-64); on i386, whose registers hold half of one, AVX2's.
#ifdef __x86_64__
#define CONSOLE_X86_MASKED(f) __console_##f##_avx512bw
#else
#define CONSOLE_X86_MASKED(f) __console_##f##_avx2
#endif

namespace __console {
namespace {

// Of a function's variants, the one for this processor.
template <class F> F pick(F word, F sse2, F avx2, F avx512bw)
{
	unsigned cpu = __console_x86_cpu();
	return cpu & 16 ? avx512bw : cpu & 2 ? avx2 : cpu & 1 ? sse2 : word;
}

// What every x86 vector unit has alike, for string/vector.hpp: a bit a
// lane in its masks, and large copies and fills by rep movsb and rep stosb.
struct x86_unit {
	static constexpr int lane_bits = 1;
	static constexpr bool masks = false, masked_loads = false;
	static bool copy_bulk(void *d, const void *s, size_t n)
	{
		if (n < __console_x86_rep)
			return false;
		asm volatile("rep movsb" : "+D"(d), "+S"(s), "+c"(n) : : "memory");
		return true;
	}
	static bool set_bulk(void *d, int c, size_t n)
	{
		if (n < __console_x86_rep)
			return false;
		asm volatile("rep stosb" : "+D"(d), "+c"(n) : "a"(c) : "memory");
		return true;
	}
};

} // namespace
} // namespace __console
