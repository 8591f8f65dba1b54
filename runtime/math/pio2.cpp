// SPDX-License-Identifier: MIT
// Payne-Hanek's reduction, exact for every finite double: x's 53 bits times
// the 224 bits of 2/pi that reach the integer part's last 3 bits and 190
// past the point (the bits before them add only multiples of 8, those after
// under 2^-137), in 32-bit limbs, so that no ABI needs 128-bit integers.
#include "trig.hpp"

using namespace __console::math;
using namespace __console::math::trig;

namespace {

// Bits [pos, pos + 64) of the 224-bit r.
u64 window(const u32 *r, int pos)
{
	int i = pos >> 5, s = pos & 31;
	u64 w = r[i] | static_cast<u64>(r[i + 1]) << 32;
	if (s) {
		w >>= s;
		if (i + 2 < 7)
			w |= static_cast<u64>(r[i + 2]) << (64 - s);
	}
	return w;
}

}

extern "C" int __console_rem_pio2(double x, double *hi, double *lo)
{
	u64 b = bits(x);
	int e = static_cast<int>(b >> 52 & 0x7ff) - 1023;
	u64 m = (b & 0xfffffffffffff) | u64(1) << 52;
	// The words from k0 on: those before it times x are multiples of 8.
	int k0 = ((e - 55) >> 5) + 2;
	const unsigned *w = __console_two_over_pi + k0;
	u64 ml = m & 0xffffffff, mh = m >> 32, c = 0;
	u32 r[7];
	for (int i = 0; i < 7; ++i) {
		c += ml * w[6 - i];
		r[i] = static_cast<u32>(c);
		c >>= 32;
	}
	c = 0;
	for (int i = 1; i < 7; ++i) {
		c += r[i] + mh * w[7 - i];
		r[i] = static_cast<u32>(c);
		c >>= 32;
	}
	// The point at bit p: n mod 8 above it, the fraction's 189 bits below.
	int p = 212 - (e - 32 * k0);
	u64 top = window(r, p - 61), mid = window(r, p - 125), low = window(r, p - 189);
	int n = static_cast<int>(top >> 61);
	u64 f2 = top << 3 | mid >> 61, f1 = mid << 3 | low >> 61, f0 = low << 3;
	bool negative = f2 >> 63;
	if (negative) {
		// Rounded to the nearest n: the fraction is 1 less, its magnitude 1 - f.
		++n;
		f0 = ~f0 + 1;
		f1 = ~f1 + (f0 == 0);
		f2 = ~f2 + (f0 == 0 && f1 == 0);
	}
	int z = 0;
	while (f2 == 0 && z < 128) {
		f2 = f1, f1 = f0, f0 = 0;
		z += 64;
	}
	if (f2 == 0) {
		*hi = *lo = 0;
		return n & 3;
	}
	int s = __builtin_clzll(f2);
	if (s) {
		f2 = f2 << s | f1 >> (64 - s);
		f1 = f1 << s | f0 >> (64 - s);
	}
	z += s;
	// f as 2^-z (fh + fl) with fh its first 53 bits, times pi/2; by 32-bit
	// conversions, which no ABI needs a helper for.
	double fh = dbl(static_cast<u64>(1022 - z) << 52 | (f2 >> 11 & 0xfffffffffffff));
	double fl = (static_cast<u32>(f2 & 0x7ff) * 0x1p32 + static_cast<u32>(f1 >> 32)) * 0x1p-96 +
		static_cast<u32>(f1) * 0x1p-128;
	fl = scale(fl, -z);
	dd v = two_prod(fh, pio2_hi);
	v = fast_sum(v.hi, v.lo + (fh * pio2_lo + fl * pio2_hi));
	if (negative != (x < 0))
		v.hi = -v.hi, v.lo = -v.lo;
	*hi = v.hi;
	*lo = v.lo;
	return (x < 0 ? -n : n) & 3;
}
