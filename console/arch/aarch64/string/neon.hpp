// SPDX-License-Identifier: MIT
// NEON's sixteen bytes, which every AArch64 processor has, as
// string/vector.hpp takes a vector unit: its functions are the family's
// string functions (unit). Its masks, which NEON has no instruction for,
// are four bits a lane, the compares narrowed by a shift. Big-endian, a
// word at a time.
#pragma once

#ifdef __AARCH64EB__
#include "string/word.hpp"

namespace __console {
namespace {
using unit = words;
} // namespace
} // namespace __console
#else
#include <arm_neon.h>

#include "string/vector.hpp"

namespace __console {
namespace {

struct neon {
	using v = uint8x16_t;
	using mask_t = unsigned long long;
	static constexpr size_t size = 16;
	static constexpr int lane_bits = 4;
	static constexpr bool masks = false, masked_loads = false;
	static constexpr mask_t all = ~0ull;
	static v load(const void *p)
	{
		return vld1q_u8(static_cast<const unsigned char *>(p));
	}
	static v loadu(const void *p)
	{
		return vld1q_u8(static_cast<const unsigned char *>(p));
	}
	static void store(void *p, v x)
	{
		vst1q_u8(static_cast<unsigned char *>(p), x);
	}
	static void storeu(void *p, v x)
	{
		vst1q_u8(static_cast<unsigned char *>(p), x);
	}
	static v splat(int c)
	{
		return vdupq_n_u8(static_cast<unsigned char>(c));
	}
	static v same(v a, v b)
	{
		return vceqq_u8(a, b);
	}
	static mask_t eq(v a, v b)
	{
		return mask(vceqq_u8(a, b));
	}
	static v min(v a, v b)
	{
		return vminq_u8(a, b);
	}
	static v bxor(v a, v b)
	{
		return veorq_u8(a, b);
	}
	static v bor(v a, v b)
	{
		return vorrq_u8(a, b);
	}
	static v reg(v a)
	{
		asm("" : "+w"(a));
		return a;
	}
	static mask_t mask(v a)
	{
		return vget_lane_u64(vreinterpret_u64_u8(vshrn_n_u16(vreinterpretq_u16_u8(a), 4)), 0);
	}
	static bool copy_bulk(void *, const void *, size_t)
	{
		return false;
	}
	static bool set_bulk(void *, int, size_t)
	{
		return false;
	}
};

using unit = vec<neon>;

} // namespace
} // namespace __console
#endif
