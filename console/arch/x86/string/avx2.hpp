// SPDX-License-Identifier: MIT
// AVX2's thirty-two bytes, as string/vector.hpp takes a vector unit.
#pragma once

#include <immintrin.h>

#include "sse2.hpp"

namespace __console {
namespace {

// Maps a vector unit's operations onto AVX2 intrinsics for 32 unsigned bytes, as stateless static
// functions. Comparisons give a vector of 0xff and 0x00 bytes (same) or one bit per byte (eq), bit
// 0 for the lowest address.
struct avx2 : x86_unit {
	using v = __m256i;
	using half = sse2;
	static constexpr size_t size = 32;
	using mask_t = unsigned;
	static constexpr mask_t all = 0xffffffff;
	static v load(const void *p)
	{
		// p must be 32-byte aligned, or the load may fault; loadu takes any address.
		return _mm256_load_si256(static_cast<const v *>(p));
	}
	static v loadu(const void *p)
	{
		return _mm256_loadu_si256(static_cast<const v *>(p));
	}
	static void store(void *p, v x)
	{
		_mm256_store_si256(static_cast<v *>(p), x);
	}
	static void storeu(void *p, v x)
	{
		_mm256_storeu_si256(static_cast<v *>(p), x);
	}
	static v splat(int c)
	{
		return _mm256_set1_epi8(static_cast<char>(c));
	}
	static v same(v a, v b)
	{
		return _mm256_cmpeq_epi8(a, b);
	}
	static mask_t eq(v a, v b)
	{
		return static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, b)));
	}
	static v min(v a, v b)
	{
		return _mm256_min_epu8(a, b);
	}
	static v bxor(v a, v b)
	{
		return _mm256_xor_si256(a, b);
	}
	static v bor(v a, v b)
	{
		return _mm256_or_si256(a, b);
	}
	static v reg(v a)
	{
		asm("" : "+x"(a));
		return a;
	}
	static mask_t mask(v a)
	{
		// Byte 31's top bit lands in the int's sign bit: the cast keeps a later widening from
		// smearing it.
		return static_cast<unsigned>(_mm256_movemask_epi8(a));
	}
};

} // namespace
} // namespace __console
