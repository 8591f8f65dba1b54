// SPDX-License-Identifier: MIT
// frexpl for -mabi=ieeelongdouble's long double (libstdc++'s __ieee128
// facets), on its binary128 bits: x as a fraction in [0.5, 1) times 2^*e;
// zero, an infinity or a NaN as it is, with *e 0.
#include "stdlib/float.hpp"

#ifdef CONSOLE_IEEE128
extern "C" __console_ieee128 __frexpieee128(__console_ieee128 x, int *e)
{
	using u128 = unsigned __int128;
	constexpr u128 sign = u128(1) << 127, frac = (u128(1) << 112) - 1;
	u128 b;
	__builtin_memcpy(&b, &x, sizeof b);
	u128 m = b & ~sign;
	int be = static_cast<int>(m >> 112);
	*e = 0;
	if (!m || be == 0x7fff)
		return x;
	if (!be) {
		// Subnormal: its top bit moved up to the hidden one's place.
		u64 hi = static_cast<u64>(m >> 64);
		int top = hi ? 127 - __builtin_clzll(hi) : 63 - __builtin_clzll(static_cast<u64>(m));
		m <<= 112 - top;
		be = 1 - (112 - top);
	}
	*e = be - 16382;
	b = (b & sign) | u128(16382) << 112 | (m & frac);
	__builtin_memcpy(&x, &b, sizeof x);
	return x;
}
#endif
