// SPDX-License-Identifier: MIT
// The helpers that compilers call to convert between floating point and
// 64-bit integers on 32-bit targets, for the ABIs whose toolchain has no
// libgcc: by the bits alone, rounding to nearest even as the default mode
// does. Out of range, they saturate as libgcc's do; NaN gives 0.
#include "double.hpp"

using u64 = unsigned long long;
using i64 = long long;

namespace {

// |x| truncated, for an IEEE format of mant stored bits and bias: sat where
// it does not fit in bits bits.
u64 trunc(u64 b, int mant, int bias, int bits, u64 sat)
{
	int e = static_cast<int>(b >> mant) - bias;
	if (e < 0)
		return 0;
	if (e >= bits)
		return sat;
	u64 m = (b & ((1ull << mant) - 1)) | 1ull << mant;
	return e >= mant ? m << (e - mant) : m >> (mant - e);
}

// m as a float's bits, its sign apart (doubles: double.hpp's to_double).
unsigned round(u64 m, bool negative)
{
	constexpr int mant = 23, bias = 127, sign = 31;
	if (!m)
		return negative ? 1u << sign : 0;
	int p = 63 - __builtin_clzll(m);
	u64 f;
	if (p <= mant) {
		f = m << (mant - p);
	} else {
		int s = p - mant;
		u64 rest = m & ((1ull << s) - 1), half = 1ull << (s - 1);
		f = m >> s;
		if (rest > half || (rest == half && (f & 1)))
			++f;
		if (f >> (mant + 1)) {
			f >>= 1;
			++p;
		}
	}
	unsigned r = static_cast<unsigned>(bias + p) << mant | static_cast<unsigned>(f & ((1u << mant) - 1));
	return negative ? r | 1u << sign : r;
}

u64 magnitude(i64 n) { return n < 0 ? 0 - static_cast<u64>(n) : static_cast<u64>(n); }
u64 bits(double x) { return __builtin_bit_cast(u64, x); }
unsigned bits(float x) { return __builtin_bit_cast(unsigned, x); }

bool nan(u64 b, int mant, int sign)
{
	u64 mag = b & ((1ull << sign) - 1);
	return mag > (((1ull << (sign - mant)) - 1) << mant);
}

// A signed conversion: |x| to sat, then the sign; NaN to 0.
template <class T> i64 fix(T x, int mant, int bias, int sign)
{
	u64 b = bits(x);
	if (nan(b, mant, sign))
		return 0;
	bool negative = b >> sign & 1;
	b &= (1ull << sign) - 1;
	u64 m = trunc(b, mant, bias, 63, negative ? 1ull << 63 : (1ull << 63) - 1);
	return negative ? static_cast<i64>(0 - m) : static_cast<i64>(m);
}

template <class T> u64 fixuns(T x, int mant, int bias, int sign)
{
	u64 b = bits(x);
	if (nan(b, mant, sign) || b >> sign & 1)
		return 0;
	return trunc(b, mant, bias, 64, ~0ull);
}

} // namespace

extern "C" {

i64 __fixdfdi(double x) { return fix(x, 52, 1023, 63); }
u64 __fixunsdfdi(double x) { return fixuns(x, 52, 1023, 63); }
i64 __fixsfdi(float x) { return fix(x, 23, 127, 31); }
u64 __fixunssfdi(float x) { return fixuns(x, 23, 127, 31); }

double __floatdidf(i64 n) { return __console::to_double(magnitude(n), n < 0); }
double __floatundidf(u64 n) { return __console::to_double(n, false); }
float __floatdisf(i64 n) { return __builtin_bit_cast(float, round(magnitude(n), n < 0)); }
float __floatundisf(u64 n) { return __builtin_bit_cast(float, round(n, false)); }

}
