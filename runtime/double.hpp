// SPDX-License-Identifier: MIT
// An integer as a double, rounded to nearest even, by its bits alone: no
// floating-point instruction or helper, so that it links where the ABI has
// soft float and no libgcc (armeb).
#pragma once

namespace __console {

inline double to_double(unsigned long long m, bool negative)
{
	unsigned long long bits = 0;
	if (m) {
		int p = 63 - __builtin_clzll(m);	// the top bit's place
		unsigned long long mant;
		if (p <= 52) {
			mant = m << (52 - p);
		} else {
			int shift = p - 52;
			unsigned long long rest = m & ((1ull << shift) - 1), half = 1ull << (shift - 1);
			mant = m >> shift;
			if (rest > half || (rest == half && (mant & 1)))
				++mant;
			if (mant >> 53) {
				mant >>= 1;
				++p;
			}
		}
		bits = static_cast<unsigned long long>(1023 + p) << 52 | (mant & ((1ull << 52) - 1));
	}
	if (negative)
		bits |= 1ull << 63;
	double d;
	__builtin_memcpy(&d, &bits, sizeof d);
	return d;
}

// m / 2^k exactly, for m below 2^53.
inline double scaled(unsigned long long m, int k)
{
	if (!m)
		return 0.0;
	double d = to_double(m, false);
	unsigned long long bits;
	__builtin_memcpy(&bits, &d, sizeof bits);
	bits -= static_cast<unsigned long long>(k) << 52;
	__builtin_memcpy(&d, &bits, sizeof d);
	return d;
}

} // namespace __console
