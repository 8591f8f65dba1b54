// SPDX-License-Identifier: MIT
// SSE2's sixteen bytes, as string/vector.hpp takes a vector unit.
#pragma once

#include <emmintrin.h>

#include "x86.hpp"

namespace __console {
namespace {

// Maps a vector unit's operations onto SSE2 intrinsics for 16 unsigned bytes, as stateless static
// functions; load and store need 16-byte alignment, loadu and storeu do not.
struct sse2 : x86_unit {
	using v = __m128i;
	static constexpr size_t size = 16;
	using mask_t = unsigned;
	// Sixteen lanes fill the low half of mask_t: vectors differing at byte 3 alone give eq 0xfff7,
	// and all ^ 0xfff7 is 8, bit 3.
	static constexpr mask_t all = 0xffff;
	static v load(const void *p)
	{
		return _mm_load_si128(static_cast<const v *>(p));
	}
	static v loadu(const void *p)
	{
		return _mm_loadu_si128(static_cast<const v *>(p));
	}
	static void store(void *p, v x)
	{
		_mm_store_si128(static_cast<v *>(p), x);
	}
	static void storeu(void *p, v x)
	{
		_mm_storeu_si128(static_cast<v *>(p), x);
	}
	static v splat(int c)
	{
		return _mm_set1_epi8(static_cast<char>(c));
	}
	static v same(v a, v b)
	{
		return _mm_cmpeq_epi8(a, b);
	}
	static mask_t eq(v a, v b)
	{
		return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
	}
	static v min(v a, v b)
	{
		return _mm_min_epu8(a, b);
	}
	static v bxor(v a, v b)
	{
		return _mm_xor_si128(a, b);
	}
	static v bor(v a, v b)
	{
		return _mm_or_si128(a, b);
	}
	static v reg(v a)
	{
		// Emits no instruction, but makes the compiler hold a in a vector register and forget how
		// it was computed.
		asm("" : "+x"(a));
		return a;
	}
	static mask_t mask(v a)
	{
		return static_cast<unsigned>(_mm_movemask_epi8(a));
	}
};

} // namespace
} // namespace __console
