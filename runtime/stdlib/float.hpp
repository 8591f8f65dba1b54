// SPDX-License-Identifier: MIT
// What the strtod family shares: a floating constant read and rounded to a
// format's precision and range, then packed as float, double or long double.
#pragma once

using size_t = decltype(sizeof 0);
using u32 = unsigned;
using u64 = unsigned long long;

extern "C" {
// A format's precision in bits, the exponents of its least and greatest
// normal numbers' leading bits, and the decimal digits that decide any of
// its roundings (the most that a halfway point between two of them has).
struct __console_float_format {
	int bits, emin, emax, digits;
};

// A constant as read: its class, sign, and where finite its value m * 2^exp
// with m below 2^bits (m below 2^(bits-1) only where subnormal); or a NaN's
// payload; range where errno is to be ERANGE.
struct __console_float {
	enum : int { zero, finite, inf, nan };
	int kind;
	bool negative, range, has_payload;
	int exp;
	u64 hi, lo;
	u64 payload;
};

// Reads s as strtod does, rounded to nearest even for f; the end of what
// it read (s where there is no constant).
char *__console_strtox(const char *s, const __console_float_format *f, __console_float *v);

// strtod, strtof and strtold, in the C locale.
double __strtod_l(const char *, char **, struct __locale_struct *);
float __strtof_l(const char *, char **, struct __locale_struct *);
long double __strtold_l(const char *, char **, struct __locale_struct *);
int *__errno_location();

// ppc64le's other long double, -mabi=ieeelongdouble's IEEE binary128, as a
// vector: the register and bytes in which ELFv2 passes one, with no need of
// the compiler's own type.
#if __LDBL_MANT_DIG__ == 106 && defined(__powerpc64__) && _CALL_ELF == 2
#define CONSOLE_IEEE128
typedef unsigned __int128 __console_ieee128 __attribute__((vector_size(16)));
__console_ieee128 __strtoieee128_l(const char *, char **, struct __locale_struct *);
#endif
}

namespace {

constexpr int erange = 34;

// The biased exponent and fraction of an IEEE-style binary format of bits
// precision, from a finite value: its leading bit dropped where hidden.
struct ieee_parts {
	u64 hi, lo;
	u32 biased;
};

inline ieee_parts ieee_pack(const __console_float &v, int bits, int bias, bool hidden)
{
	ieee_parts r{v.hi, v.lo, 0};
	bool top = bits > 64 ? (v.hi >> (bits - 65)) & 1 : (v.lo >> (bits - 1)) & 1;
	if (top) {
		r.biased = static_cast<u32>(v.exp + bits - 1 + bias);
		if (hidden && bits > 64)
			r.hi &= ~(1ull << (bits - 65));
		else if (hidden)
			r.lo &= ~(1ull << (bits - 1));
	}
	return r;
}

// A NaN's low word with the payload read put in its payload_bits, as glibc
// puts it: unless that leaves the fraction (its frac_bits in the word, and
// any bits above that are set in more) zero.
inline u64 nan_payload(u64 bits, int payload_bits, int frac_bits, u64 more, const __console_float &v)
{
	u64 mask = payload_bits >= 64 ? ~0ull : (1ull << payload_bits) - 1;
	u64 frac = frac_bits >= 64 ? ~0ull : (1ull << frac_bits) - 1;
	u64 with = (bits & ~mask) | (v.payload & mask);
	return v.has_payload && ((with & frac) || more) ? with : bits;
}

inline void set_range(const __console_float &v)
{
	if (v.range)
		*__errno_location() = erange;
}

template <class T, class B> inline T from_bits(const B &b)
{
	T t;
	__builtin_memcpy(&t, &b, sizeof t);
	return t;
}

inline constexpr __console_float_format float_format{__FLT_MANT_DIG__, __FLT_MIN_EXP__ - 1, __FLT_MAX_EXP__ - 1, 130};
inline constexpr __console_float_format double_format{__DBL_MANT_DIG__, __DBL_MIN_EXP__ - 1, __DBL_MAX_EXP__ - 1, 800};

// The compiler's infinities and default NaNs, as bits at compile time: a
// floating-point unit may make a NaN that passes through it its own (m68k).
inline constexpr u32 float_inf = __builtin_bit_cast(u32, __builtin_inff()),
		      float_nan = __builtin_bit_cast(u32, __builtin_nanf(""));
inline constexpr u64 double_inf = __builtin_bit_cast(u64, __builtin_inf()),
		      double_nan = __builtin_bit_cast(u64, __builtin_nan(""));

// float or double (B its bits) from what was read.
template <class T, class B> T ieee_value(const __console_float &v)
{
	constexpr bool single = sizeof(T) == 4;
	constexpr int bits = single ? __FLT_MANT_DIG__ : __DBL_MANT_DIG__, frac = bits - 1;
	constexpr int emin = single ? __FLT_MIN_EXP__ - 1 : __DBL_MIN_EXP__ - 1;
	constexpr B sign = static_cast<B>(B(1) << (sizeof(B) * 8 - 1));
	B b = 0;
	set_range(v);
	if (v.kind == __console_float::inf)
		b = single ? float_inf : double_inf;
	else if (v.kind == __console_float::nan)
		b = static_cast<B>(nan_payload(single ? float_nan : double_nan, frac - 1, frac, 0, v));
	else if (v.kind == __console_float::finite) {
		ieee_parts p = ieee_pack(v, bits, 1 - emin, true);
		b = static_cast<B>(static_cast<B>(p.lo) | static_cast<B>(B(p.biased) << frac));
	}
	return from_bits<T>(v.negative ? static_cast<B>(b | sign) : b);
}

inline float to_float(const __console_float &v)
{
	return ieee_value<float, u32>(v);
}

inline double to_double(const __console_float &v)
{
	return ieee_value<double, u64>(v);
}

// long double's format, by what the compiler says of it: double's; x87's
// 80-bit extended, or m68k's, whose least normal has a biased exponent of
// 0; IEEE binary128; or IBM's pair of doubles.
#if __LDBL_MANT_DIG__ == 106
inline constexpr __console_float_format long_double_format{106, __LDBL_MIN_EXP__ - 1, __LDBL_MAX_EXP__ - 1, 800};
#elif __LDBL_MANT_DIG__ == 53
inline constexpr __console_float_format long_double_format = double_format;
#else
inline constexpr __console_float_format long_double_format{__LDBL_MANT_DIG__, __LDBL_MIN_EXP__ - 1,
							  __LDBL_MAX_EXP__ - 1, 11600};
#endif

// IEEE binary128's halves from what was read: long double's where it is
// that format, and ppc64le's other long double (__ieee128).
struct quad_bits {
	u64 hi, lo;
};

// nan: the ABI's default NaN (MIPS's and PA-RISC's legacy one, or not).
inline quad_bits binary128_bits(const __console_float &v, quad_bits nan)
{
	set_range(v);
	quad_bits w{0, 0};
	if (v.kind == __console_float::inf) {
		w.hi = 0x7fffull << 48;
	} else if (v.kind == __console_float::nan) {
		w = nan;
		if (v.has_payload) {
			// The payload's bits above the low word cleared, as glibc clears them.
			u64 hi = w.hi & ~((1ull << 47) - 1);
			if (v.payload || (hi & ((1ull << 48) - 1)))
				w = {hi, v.payload};
		}
	} else if (v.kind == __console_float::finite) {
		ieee_parts p = ieee_pack(v, 113, 16383, true);
		w = {p.hi | static_cast<u64>(p.biased) << 48, p.lo};
	}
	if (v.negative)
		w.hi |= 1ull << 63;
	return w;
}

#if __LDBL_MANT_DIG__ == 106
// A double of m * 2^exp, which is one (m below 2^54; no bits below 2^-1074).
inline double exact_double(u64 m, int exp, bool negative)
{
	u64 b = 0;
	if (m) {
		while (m < 1ull << 52 && exp > -1074)
			m <<= 1, --exp;
		while (m >= 1ull << 53)
			m >>= 1, ++exp;
		b = m >= 1ull << 52 ? (m & ((1ull << 52) - 1)) | static_cast<u64>(exp + 52 + 1023) << 52 : m;
		if (exp + 52 + 1023 >= 2047)
			b = 2047ull << 52;
	}
	return from_bits<double>(negative ? b | 1ull << 63 : b);
}
#endif

// long double from what was read.
inline long double to_long_double(const __console_float &v)
{
#if __LDBL_MANT_DIG__ == 53
	return to_double(v);
#elif __LDBL_MANT_DIG__ == 106
	// The pair as glibc makes it: the high double the value to nearest even,
	// the low one the rest, +0 where there is none (a zero or an infinity
	// the high one alone, signed; a NaN negated whole).
	set_range(v);
	struct {
		double hi, lo;
	} d{0, 0};
	if (v.kind != __console_float::finite) {
		u64 b = 0;
		if (v.kind == __console_float::inf)
			b = double_inf;
		else if (v.kind == __console_float::nan)
			b = nan_payload(double_nan, 51, 52, 0, v);
		d.hi = from_bits<double>(v.negative ? b | 1ull << 63 : b);
		d.lo = from_bits<double>(v.negative && v.kind == __console_float::nan ? 1ull << 63 : 0);
		return from_bits<long double>(d);
	}
	int n = v.hi ? 128 - __builtin_clzll(v.hi) : 64 - __builtin_clzll(v.lo);
	int shift = n > 53 ? n - 53 : 0;
	u64 h = shift >= 64 ? v.hi >> (shift - 64) : shift ? v.lo >> shift | v.hi << (64 - shift) : v.lo;
	u64 rest = shift ? v.lo & ((1ull << shift) - 1) : 0, half = shift ? 1ull << (shift - 1) : 1;
	bool up = shift && (rest > half || (rest == half && (h & 1)));
	if (64 - __builtin_clzll(h + up) + v.exp + shift > 1024) {
		__console_float o = v;
		o.kind = __console_float::inf;
		o.range = true;
		return to_long_double(o);
	}
	d.hi = exact_double(h + up, v.exp + shift, v.negative);
	d.lo = exact_double(up ? (1ull << shift) - rest : rest, v.exp, rest && v.negative != up);
	return from_bits<long double>(d);
#else
	// Sign and exponent in hi, the rest in lo, for x87's and m68k's formats;
	// binary128's high and low halves.
	constexpr bool extended = __LDBL_MANT_DIG__ == 64;
	struct words {
		u64 hi, lo;
	};
#if __LDBL_MANT_DIG__ == 113
	u64 n[2];
	long double d = __builtin_nanl("");
	__builtin_memcpy(n, &d, sizeof n);
	bool little = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
	quad_bits q = binary128_bits(v, little ? quad_bits{n[1], n[0]} : quad_bits{n[0], n[1]});
	words w{q.hi, q.lo};
#else
	// x87's or m68k's NaN or infinity as its unit makes it.
	auto load = [](long double x) {
		unsigned char b[sizeof x];
		__builtin_memcpy(b, &x, sizeof x);
		words w{0, 0};
		for (int i = 0; i < 8; ++i) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
			w.lo |= static_cast<u64>(b[i]) << 8 * i;
			w.hi |= static_cast<u64>(i < 2 ? b[8 + i] : 0) << 8 * i;
#else
			w.lo |= static_cast<u64>(b[11 - i]) << 8 * i;
			w.hi |= static_cast<u64>(i < 2 ? b[1 - i] : 0) << 8 * i;
#endif
		}
		return w;
	};
	set_range(v);
	words w{0, 0};
	if (v.kind == __console_float::inf) {
		w = load(__builtin_infl());
	} else if (v.kind == __console_float::nan) {
		w = load(__builtin_nanl(""));
		w.lo = nan_payload(w.lo, 62, 64, 0, v);
	} else if (v.kind == __console_float::finite) {
		ieee_parts p = ieee_pack(v, 64, __LDBL_MAX_EXP__ - 1, false);
		w = {p.biased, p.lo};
	}
	if (v.negative)
		w.hi |= 0x8000;
#endif
	unsigned char b[sizeof(long double)] = {};
	for (int i = 0; i < 8; ++i) {
		unsigned char l = static_cast<unsigned char>(w.lo >> 8 * i), h = static_cast<unsigned char>(w.hi >> 8 * i);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
		b[i] = l;
		if (!extended || i < 2)
			b[8 + i] = h;
#else
		b[extended ? 11 - i : 15 - i] = l;
		if (!extended)
			b[7 - i] = h;
		else if (i < 2)
			b[1 - i] = h;
#endif
	}
	return from_bits<long double>(b);
#endif
}

} // namespace
