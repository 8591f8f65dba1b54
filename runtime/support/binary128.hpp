// SPDX-License-Identifier: MIT
// IEEE binary128 on its bits, for the ABIs whose long double helpers are
// the C library's (SPARC's _Qp_, Alpha's _Ots): comparisons, and exact
// conversions from and to 64-bit integers. No arithmetic.
#pragma once

namespace __console {

using u128 = unsigned __int128;
using u64 = unsigned long long;

constexpr u128 quad_sign = u128(1) << 127;

// -1, 0 or 1 as a is below, equal to or above b; 2 where either is a NaN.
inline int quad_order(u128 a, u128 b)
{
	u128 x = a & ~quad_sign, y = b & ~quad_sign;
	if (x > u128(0x7fff) << 112 || y > u128(0x7fff) << 112)
		return 2;
	if (!x && !y)
		return 0;
	bool xs = a >> 127, ys = b >> 127;
	if (xs != ys)
		return xs ? -1 : 1;
	int o = x < y ? -1 : x > y;
	return xs ? -o : o;
}

// The magnitude m, negative or not, exactly.
inline u128 quad_from(bool negative, u64 m)
{
	u128 bits = u128(negative) << 127;
	if (m) {
		int p = 63 - __builtin_clzll(m);
		bits |= u128(16383 + p) << 112 | (u128(m) ^ u128(1) << p) << (112 - p);
	}
	return bits;
}

// a's magnitude truncated toward zero, *negative its sign: with *big set
// where it is NaN or 2**bits or more.
inline u64 quad_to(u128 a, int bits, bool *negative, bool *big)
{
	*negative = a >> 127;
	u128 mag = a & ~quad_sign;
	int e = static_cast<int>(mag >> 112) - 16383;
	*big = e >= bits;
	if (e < 0 || *big)
		return 0;
	u128 m = (mag & ((u128(1) << 112) - 1)) | u128(1) << 112;
	return static_cast<u64>(m >> (112 - e));
}

} // namespace __console
