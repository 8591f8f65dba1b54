// SPDX-License-Identifier: MIT
// Alpha's long double helpers, which the ABI leaves to the C library
// (glibc's soft-fp) and libstdc++'s number and money facets call:
// comparisons and conversions from double and from and to integers, on the
// IEEE binary128 bits. A long double goes in two integer registers, low
// half first, and one comes back in $16 and $17. No arithmetic: _OtsAddX
// and the rest are not here.
#include "support/binary128.hpp"

using namespace __console;

namespace {

u128 join(u64 lo, u64 hi)
{
	return u128(hi) << 64 | lo;
}

// Leaves q in $16 and $17 for the caller, as the helpers return it.
[[gnu::always_inline]] inline void give(u128 q)
{
	register u64 lo asm("$16") = static_cast<u64>(q);
	register u64 hi asm("$17") = static_cast<u64>(q >> 64);
	asm volatile("" : : "r"(lo), "r"(hi));
}

} // namespace

extern "C" {
long _OtsEqlX(u64 al, u64 ah, u64 bl, u64 bh)
{
	return quad_order(join(al, ah), join(bl, bh)) == 0;
}
long _OtsNeqX(u64 al, u64 ah, u64 bl, u64 bh)
{
	return quad_order(join(al, ah), join(bl, bh)) != 0;
}
long _OtsLssX(u64 al, u64 ah, u64 bl, u64 bh)
{
	return quad_order(join(al, ah), join(bl, bh)) == -1;
}
long _OtsLeqX(u64 al, u64 ah, u64 bl, u64 bh)
{
	int o = quad_order(join(al, ah), join(bl, bh));
	return o == -1 || o == 0;
}
long _OtsGtrX(u64 al, u64 ah, u64 bl, u64 bh)
{
	return quad_order(join(al, ah), join(bl, bh)) == 1;
}
long _OtsGeqX(u64 al, u64 ah, u64 bl, u64 bh)
{
	int o = quad_order(join(al, ah), join(bl, bh));
	return o == 1 || o == 0;
}

// a long and an unsigned long exactly.
void _OtsCvtQX(long a)
{
	give(quad_from(a < 0, a < 0 ? 0 - static_cast<u64>(a) : static_cast<u64>(a)));
}
void _OtsCvtQUX(u64 a)
{
	give(quad_from(false, a));
}

// Truncated toward zero, modulo 2**64, so that the unsigned conversions
// that go through it hold; NaN and what is out of range the sign bit alone.
long _OtsCvtXQ(u64 al, u64 ah, long)
{
	bool negative, big;
	u64 m = quad_to(join(al, ah), 64, &negative, &big);
	if (big)
		return static_cast<long>(u64(1) << 63);
	return static_cast<long>(negative ? 0 - m : m);
}

// A double exactly: every one is a long double.
void _OtsConvertFloatTX(double d)
{
	u64 b;
	__builtin_memcpy(&b, &d, sizeof b);
	u128 q = u128(b >> 63) << 127;
	int e = static_cast<int>(b >> 52 & 0x7ff);
	u64 frac = b & ((u64(1) << 52) - 1);
	if (e == 0x7ff) {
		q |= u128(0x7fff) << 112 | u128(frac) << 60;
	} else if (e) {
		q |= u128(e - 1023 + 16383) << 112 | u128(frac) << 60;
	} else if (frac) {
		// A subnormal: normal as a long double.
		int p = 63 - __builtin_clzll(frac);
		q |= u128(p - 1074 + 16383) << 112 | (u128(frac) ^ u128(1) << p) << (112 - p);
	}
	give(q);
}
}
