// SPDX-License-Identifier: MIT
// A long double taken apart, in the ABI's own format: the same as double,
// x87's and m68k's 64-bit extended with its explicit integer bit, IEEE
// binary128, or IBM's pair of doubles.
#include "binary128.hpp"

namespace __console_printf {

fp split_long(long double v)
{
#if __LDBL_MANT_DIG__ == 53
	return split(static_cast<double>(v));
#elif __LDBL_MANT_DIG__ == 64
	unsigned char b[sizeof v];
	__builtin_memcpy(b, &v, sizeof v);
	u64 m;
	unsigned se;
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
	__builtin_memcpy(&m, b, 8);	// x87: mantissa, then sign and exponent
	se = static_cast<unsigned>(b[9] << 8 | b[8]);
#else
	__builtin_memcpy(&m, b + 4, 8);	// m68k: sign and exponent, 2 unused, mantissa
	se = static_cast<unsigned>(b[0] << 8 | b[1]);
#endif
	int e = static_cast<int>(se & 0x7fff);
	// x87 reads a zero exponent as 1, m68k as it is.
	int scale = e ? e - 16446 : __LDBL_MIN_EXP__ == -16381 ? -16445 : -16446;
	fp x{{static_cast<u32>(m), static_cast<u32>(m >> 32), 0, 0}, scale, 64,
		finite, static_cast<bool>(se >> 15), 4};
	if (__builtin_isnan(v))
		x.k = nan;
	else if (__builtin_isinf(v))
		x.k = infinite;
	return x;
#elif __LDBL_MANT_DIG__ == 113
	u64 w[2];
	__builtin_memcpy(w, &v, sizeof w);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
	u64 hi = w[1], lo = w[0];
#else
	u64 hi = w[0], lo = w[1];
#endif
	return split_binary128(hi, lo);
#elif __LDBL_MANT_DIG__ == 106
	// As glibc reads the pair: the high double's 53 bits, then the low
	// one's in the 53 below them, cut off where it lies further down, and
	// taken from the high where its sign is the other.
	double h = static_cast<double>(v);
	double l = static_cast<double>(v - h);
	fp x = split(h);
	if (x.k != finite || !h)
		return x;
	fp y = split(l);
	u64 hm = x.m[0] | static_cast<u64>(x.m[1]) << 32;
	u64 lm = y.m[0] | static_cast<u64>(y.m[1]) << 32;
	int gap = x.exp - y.exp - 53;
	if (!l || gap >= 53)
		lm = 0;
	else if (gap > 0)
		lm >>= gap;
	else if (gap < 0)
		lm <<= -gap;
	// 106 bits: hm << 53 + lm, or less lm where the signs differ.
	u64 top = hm >> 11, bottom = hm << 53;
	if (y.neg != x.neg) {
		top -= bottom < lm;
		bottom -= lm;
		// A normal high part's power of two lost: one bit down, as glibc
		// shows it.
		if (hm >> 52 && !(top >> 41)) {
			top = top << 1 | bottom >> 63;
			bottom <<= 1;
			--x.exp;
		}
	} else {
		bottom += lm;
		top += bottom < lm;
	}
	x.m[0] = static_cast<u32>(bottom);
	x.m[1] = static_cast<u32>(bottom >> 32);
	x.m[2] = static_cast<u32>(top);
	x.m[3] = static_cast<u32>(top >> 32);
	x.exp -= 53;
	x.bits = 106;
	return x;
#else
#error "no long double format for this ABI"
#endif
}

} // namespace __console_printf
