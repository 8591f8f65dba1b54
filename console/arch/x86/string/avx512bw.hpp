// SPDX-License-Identifier: MIT
// AVX-512's sixty-four bytes, with its byte instructions (BW), as
// string/vector.hpp takes a vector unit.
#pragma once

#include <immintrin.h>

#include "avx2.hpp"

namespace __console {
namespace {

struct avx512bw : x86_unit {
	using v = __m512i;
	using half = avx2;
	static constexpr size_t size = 64;
	using mask_t = unsigned long long;
	static constexpr mask_t all = ~0ull;
	static constexpr bool masks = true;
	// Where a mask fits a register (x86-64): loads of the first n lanes alone.
	static constexpr bool masked_loads = sizeof(void *) == 8;
	static mask_t first(size_t n)
	{
		return n >= 64 ? ~0ull : (1ull << n) - 1;
	}
	static mask_t eq_first(const void *p, const void *q, size_t n)
	{
		mask_t k = first(n);
		return _mm512_mask_cmpeq_epi8_mask(k, _mm512_maskz_loadu_epi8(k, p), _mm512_maskz_loadu_epi8(k, q));
	}
	// n bytes, at most a vector, from s to d in one load and one store of
	// the first n lanes: the rest neither read nor written.
	static void copy_first(void *d, const void *s, size_t n)
	{
		mask_t k = first(n);
		_mm512_mask_storeu_epi8(d, k, _mm512_maskz_loadu_epi8(k, s));
	}
	static v load(const void *p)
	{
		return _mm512_load_si512(static_cast<const v *>(p));
	}
	static v loadu(const void *p)
	{
		return _mm512_loadu_si512(static_cast<const v *>(p));
	}
	static void store(void *p, v x)
	{
		_mm512_store_si512(static_cast<v *>(p), x);
	}
	static void storeu(void *p, v x)
	{
		_mm512_storeu_si512(static_cast<v *>(p), x);
	}
	static v splat(int c)
	{
		return _mm512_set1_epi8(static_cast<char>(c));
	}
	static v same(v a, v b)
	{
		return _mm512_movm_epi8(_mm512_cmpeq_epi8_mask(a, b));
	}
	static mask_t eq(v a, v b)
	{
		return _mm512_cmpeq_epi8_mask(a, b);
	}
	// Lanes where a is zero or differs from b: not those nonzero and equal.
	static mask_t ends(v a, v b)
	{
		return ~_mm512_mask_cmpeq_epi8_mask(_mm512_test_epi8_mask(a, a), a, b);
	}
	static v min(v a, v b)
	{
		return _mm512_min_epu8(a, b);
	}
	static v bxor(v a, v b)
	{
		return _mm512_xor_si512(a, b);
	}
	static v bor(v a, v b)
	{
		return _mm512_or_si512(a, b);
	}
	static v reg(v a)
	{
		asm("" : "+v"(a));
		return a;
	}
	static mask_t mask(v a)
	{
		return _mm512_movepi8_mask(a);
	}
};

} // namespace
} // namespace __console
