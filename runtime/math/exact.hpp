// SPDX-License-Identifier: MIT
// The exact functions' kernels, on a format's bits: each result is exact or
// rounded once, as IEEE 754 has it. A format is seen through fmt<T>, as an
// IEEE-style layout in an unsigned integer (sign, biased exponent, fraction
// with the leading bit hidden); x87's and m68k's explicit leading bit is
// dropped on the way in and put back on the way out.
#pragma once
#include "math.hpp"

namespace __console::math {

#ifdef __SIZEOF_INT128__
using u128 = unsigned __int128;
#else
// Where the compiler has no 128-bit integer: the operations the kernels use.
struct u128 {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
	u64 lo, hi;
	constexpr u128(u64 h, u64 l) : lo(l), hi(h) {}
#else
	u64 hi, lo;
	constexpr u128(u64 h, u64 l) : hi(h), lo(l) {}
#endif
	constexpr u128(u64 v = 0) : u128(0, v) {}
	template <class I> constexpr explicit operator I() const
	{
		if constexpr (__is_same(I, bool))
			return hi || lo;
		else
			return static_cast<I>(lo);
	}
	friend constexpr u128 operator<<(u128 a, int n)
	{
		return n >= 64 ? u128(a.lo << (n - 64), 0) : n ? u128(a.hi << n | a.lo >> (64 - n), a.lo << n) : a;
	}
	friend constexpr u128 operator>>(u128 a, int n)
	{
		return n >= 64 ? u128(0, a.hi >> (n - 64)) : n ? u128(a.hi >> n, a.lo >> n | a.hi << (64 - n)) : a;
	}
	friend constexpr u128 operator&(u128 a, u128 b) { return {a.hi & b.hi, a.lo & b.lo}; }
	friend constexpr u128 operator|(u128 a, u128 b) { return {a.hi | b.hi, a.lo | b.lo}; }
	friend constexpr u128 operator^(u128 a, u128 b) { return {a.hi ^ b.hi, a.lo ^ b.lo}; }
	friend constexpr u128 operator~(u128 a) { return {~a.hi, ~a.lo}; }
	friend constexpr u128 operator+(u128 a, u128 b) { return {a.hi + b.hi + (a.lo + b.lo < a.lo), a.lo + b.lo}; }
	friend constexpr u128 operator-(u128 a, u128 b) { return {a.hi - b.hi - (a.lo < b.lo), a.lo - b.lo}; }
	// The low 128 bits of the product, by 32-bit halves of the low words.
	friend constexpr u128 operator*(u128 a, u128 b)
	{
		u64 a0 = a.lo & 0xffffffff, a1 = a.lo >> 32, b0 = b.lo & 0xffffffff, b1 = b.lo >> 32;
		u64 m0 = a0 * b0, m1 = a1 * b0, m2 = a0 * b1, m3 = a1 * b1;
		u64 mid = (m0 >> 32) + (m1 & 0xffffffff) + (m2 & 0xffffffff);
		u64 lo = (m0 & 0xffffffff) | mid << 32;
		u64 hi = m3 + (m1 >> 32) + (m2 >> 32) + (mid >> 32) + a.hi * b.lo + a.lo * b.hi;
		return {hi, lo};
	}
	friend constexpr bool operator==(u128 a, u128 b) { return a.hi == b.hi && a.lo == b.lo; }
	friend constexpr bool operator!=(u128 a, u128 b) { return !(a == b); }
	friend constexpr bool operator<(u128 a, u128 b) { return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo; }
	friend constexpr bool operator>(u128 a, u128 b) { return b < a; }
	friend constexpr bool operator<=(u128 a, u128 b) { return !(b < a); }
	friend constexpr bool operator>=(u128 a, u128 b) { return !(a < b); }
	// Quotient and remainder, a bit at a step.
	static constexpr u128 divide(u128 a, u128 b, u128 *rem)
	{
		u128 q = 0, r = 0;
		for (int i = 127; i >= 0; --i) {
			r = r << 1 | ((a >> i) & 1);
			q = q << 1;
			if (r >= b)
				r = r - b, q = q | 1;
		}
		*rem = r;
		return q;
	}
	friend constexpr u128 operator/(u128 a, u128 b)
	{
		u128 r;
		return divide(a, b, &r);
	}
	friend constexpr u128 operator%(u128 a, u128 b)
	{
		u128 r;
		divide(a, b, &r);
		return r;
	}
	constexpr u128 &operator+=(u128 b) { return *this = *this + b; }
	constexpr u128 &operator-=(u128 b) { return *this = *this - b; }
	constexpr u128 &operator<<=(int n) { return *this = *this << n; }
	constexpr u128 &operator>>=(int n) { return *this = *this >> n; }
	constexpr u128 &operator|=(u128 b) { return *this = *this | b; }
	constexpr u128 &operator++() { return *this = *this + 1; }
	constexpr u128 &operator--() { return *this = *this - 1; }
};
#endif

template <class T> struct fmt;

// Where binary128's arithmetic would not link: no libgcc, or helpers that
// are the C library's.
#if __LDBL_MANT_DIG__ == 113 && (!defined(CONSOLE_LIBGCC) || defined(__sparc__) || defined(__alpha__))
#define CONSOLE_NO_QUAD
#endif

// An IEEE interchange format of frac fraction bits and ebits exponent bits.
template <class T, class Bits, int Frac, int Ebits> struct ieee {
	using U = Bits;
	static constexpr int frac = Frac, ebits = Ebits, bias = (1 << (Ebits - 1)) - 1;
	static constexpr int top = (1 << Ebits) - 2, inf = top + 1;
	static U get(T x)
	{
		U b = 0;
		__builtin_memcpy(&b, &x, sizeof x < sizeof b ? sizeof x : sizeof b);
		return b;
	}
	static T put(U b)
	{
		T x{};
		__builtin_memcpy(&x, &b, sizeof x < sizeof b ? sizeof x : sizeof b);
		return x;
	}
};

template <> struct fmt<float> : ieee<float, u32, 23, 8> {};
template <> struct fmt<double> : ieee<double, u64, 52, 11> {};

#if __LDBL_MANT_DIG__ == 53
#define CONSOLE_LDBL
template <> struct fmt<long double> : ieee<long double, u64, 52, 11> {};
// binary128: its arithmetic is libgcc's, where there is no hardware (not
// SPARC's nor Alpha's, whose helpers are the C library's).
#elif __LDBL_MANT_DIG__ == 113 && !defined(CONSOLE_NO_QUAD) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define CONSOLE_LDBL
template <> struct fmt<long double> : ieee<long double, u128, 112, 15> {};
#elif __LDBL_MANT_DIG__ == 113 && !defined(CONSOLE_NO_QUAD)
#define CONSOLE_LDBL
template <> struct fmt<long double> : ieee<long double, u128, 112, 15> {
	static U get(long double x)
	{
		u64 w[2];
		__builtin_memcpy(w, &x, 16);
		return u128(w[0]) << 64 | w[1];
	}
	static long double put(U b)
	{
		u64 w[2] = {static_cast<u64>(b >> 64), static_cast<u64>(b)};
		long double x;
		__builtin_memcpy(&x, w, 16);
		return x;
	}
};
#elif __LDBL_MANT_DIG__ == 64 && (defined(__i386__) || defined(__x86_64__))
#define CONSOLE_LDBL
// x87: the 64-bit significand with its leading bit, then sign and exponent.
template <> struct fmt<long double> : ieee<long double, u128, 63, 15> {
	static U get(long double x)
	{
		u64 m;
		unsigned short se;
		__builtin_memcpy(&m, &x, 8);
		__builtin_memcpy(&se, reinterpret_cast<char *>(&x) + 8, 2);
		return u128(se) << 63 | (m & ~(1ull << 63));
	}
	static long double put(U b)
	{
		u64 m = static_cast<u64>(b) & ~(1ull << 63);
		unsigned short se = static_cast<unsigned short>(b >> 63);
		if (se & 0x7fff)
			m |= 1ull << 63;
		long double x{};
		__builtin_memcpy(&x, &m, 8);
		__builtin_memcpy(reinterpret_cast<char *>(&x) + 8, &se, 2);
		return x;
	}
};
#elif __LDBL_MANT_DIG__ == 64 && defined(__m68k__)
#define CONSOLE_LDBL
// m68k: sign and exponent, two bytes unused, the significand with its
// leading bit. Exponent 0 scales as itself (LDBL_MIN is 2^-16383, exponent
// 0 with the leading bit set), so a 16-bit layout biased by 16384 holds it:
// its 0 is m68k's denormals, its 1 m68k's exponent 0 with the leading bit
// set, its all-ones m68k's infinities and NaNs.
template <> struct fmt<long double> {
	using U = u128;
	static constexpr int frac = 63, ebits = 16, bias = 16384, top = 0x7fff, inf = 0xffff;
	static U get(long double x)
	{
		unsigned short se;
		u64 m;
		__builtin_memcpy(&se, &x, 2);
		__builtin_memcpy(&m, reinterpret_cast<char *>(&x) + 4, 8);
		U s = u128(se >> 15) << 79;
		int e = se & 0x7fff;
		u64 f = m & ~(1ull << 63);
		if (e == 0x7fff)
			return s | u128(0xffff) << 63 | f;
		if (e || m >> 63)
			return s | u128(e + 1) << 63 | f;
		return s | m;
	}
	static long double put(U b)
	{
		int e = static_cast<int>(b >> 63) & 0xffff;
		u64 m = static_cast<u64>(b) & ~(1ull << 63);
		unsigned short se = static_cast<unsigned short>((b >> 79) << 15);
		if (e == 0xffff)
			se |= 0x7fff, m |= m ? 1ull << 63 : 0;
		else if (e)
			se |= static_cast<unsigned short>(e - 1), m |= 1ull << 63;
		long double x{};
		__builtin_memcpy(&x, &se, 2);
		__builtin_memcpy(reinterpret_cast<char *>(&x) + 4, &m, 8);
		return x;
	}
};
#endif

// A format's shape from fmt<T>.
template <class T> struct shape : fmt<T> {
	using F = fmt<T>;
	using U = typename F::U;
	static constexpr int p = F::frac + 1;
	static constexpr U one = 1;
	static constexpr U sign = one << (F::frac + F::ebits);
	static constexpr U fmask = (one << F::frac) - 1;
	static constexpr U emask = (sign - 1) & ~fmask;
	static constexpr U quiet = one << (F::frac - 1);
	static int exp(U b) { return static_cast<int>(static_cast<u64>((b & emask) >> F::frac)); }
	static bool nan(U b) { return (b & ~sign) > (U(F::inf) << F::frac); }
	static bool special(U b) { return exp(b) == F::inf; }
};

// The width in bits of an unsigned integer type.
template <class U> constexpr int width = 8 * sizeof(U);

// The index of the leading bit of a nonzero m.
template <class U> inline int lead(U m)
{
	if constexpr (sizeof(U) > 8) {
		u64 hi = static_cast<u64>(m >> 64);
		return hi ? 127 - __builtin_clzll(hi) : 63 - __builtin_clzll(static_cast<u64>(m));
	} else if constexpr (sizeof(U) > 4) {
		return 63 - __builtin_clzll(m);
	} else {
		return 31 - __builtin_clz(m);
	}
}

// MIPS before NaN-2008 has the quiet bit the other way: set, signaling.
#if defined(__mips__) && !defined(__mips_nan2008)
constexpr bool legacy_nan = true;
#else
constexpr bool legacy_nan = false;
#endif

// A NaN made quiet, payload kept (glibc's x + x, without the arithmetic);
// where the quiet bit is clear, the default NaN.
template <class T> inline T quieten(T x)
{
	using S = shape<T>;
	auto b = S::get(x);
	if constexpr (legacy_nan)
		return S::put((b & S::sign) | (typename S::U(S::inf) << S::frac) | (S::quiet - 1));
	return S::put(b | S::quiet);
}

// A finite nonzero x as m * 2^e, m with its leading bit at frac.
template <class T> struct parts {
	using U = typename shape<T>::U;
	U m;
	int e;
	bool neg;
};
template <class T> inline parts<T> unpack(typename shape<T>::U b)
{
	using S = shape<T>;
	parts<T> r{b & S::fmask, S::exp(b), (b & S::sign) != 0};
	if (r.e) {
		r.m |= S::one << S::frac;
	} else {
		int s = S::frac - lead(r.m);
		r.m <<= s;
		r.e = 1 - s;
	}
	r.e -= S::bias + S::frac;
	return r;
}

// The rounding direction, from three probes that are inexact only in
// directions other than the one found; called only where the result is
// inexact anyway.
enum class dir { nearest, up, down, zero };
inline dir direction()
{
	volatile double one = 1, tiny = 0x1p-100;
	if (one + tiny > one)
		return dir::up;
	if (-one - tiny < -one)
		return dir::down;
	if (one - tiny < one)
		return dir::zero;
	return dir::nearest;
}

// Inexact, and underflow where tiny: raised by operations that raise them.
inline void inexact(bool tiny)
{
	volatile double a = tiny ? 0x1p-1022 : 1, b = 0x1p-60;
	a = tiny ? a * b : a + b;
}

// m * 2^e (m nonzero) rounded once to T in the current direction: the
// kernel of fma, sqrt, ldexp and the remainders. Overflow is raised, and is
// the direction's infinity or largest finite.
template <class T, class U> inline T round(bool neg, U m, int e)
{
	using S = shape<T>;
	using B = typename S::U;
	int l = lead(m);
	int x = l + e; // the leading bit's exponent
	int keep = S::p;
	if (x < 1 - S::bias)
		keep -= 1 - S::bias - x;
	int drop = l + 1 - keep;
	B q;
	bool up = false;
	if (drop > 0) {
		U rem, half;
		if (drop >= width<U>) {
			q = 0, rem = m, half = drop == width<U> ? U(1) << (width<U> - 1) : 0;
			if (drop > width<U>)
				rem = 1; // below half, nonzero
		} else {
			q = static_cast<B>(m >> drop), rem = m & ((U(1) << drop) - 1), half = U(1) << (drop - 1);
		}
		if (rem) {
			switch (direction()) {
			case dir::nearest:
				up = half && (rem > half || (rem == half && (q & 1)));
				break;
			case dir::up:
				up = !neg;
				break;
			case dir::down:
				up = neg;
				break;
			case dir::zero:
				break;
			}
			inexact(keep < S::p);
		}
	} else {
		q = static_cast<B>(m) << -drop;
	}
	q += up;
	B b;
	if (keep < S::p) {
		b = q; // subnormal, or the least normal where rounding carried
	} else {
		if (x > S::top - S::bias)
			q = 0, b = B(S::inf) << S::frac;
		else
			b = (B(x + S::bias - 1) << S::frac) + q;
	}
	if (S::exp(b) > S::top) {
		volatile T big = S::put(B(S::top) << S::frac);
		return neg ? -big * T(2) : big * T(2);
	}
	return S::put(neg ? b | S::sign : b);
}

// Classification, glibc's values: FP_NAN 0, FP_INFINITE 1, FP_ZERO 2,
// FP_SUBNORMAL 3, FP_NORMAL 4.
template <class T> inline int classify(T x)
{
	using S = shape<T>;
	auto b = S::get(x) & ~S::sign;
	int e = S::exp(b);
	if (e == S::inf)
		return b & S::fmask ? 0 : 1;
	if (!e)
		return b ? 3 : 2;
	return 4;
}
template <class T> inline bool negative(T x) { return (shape<T>::get(x) & shape<T>::sign) != 0; }
template <class T> inline bool isnan(T x) { return shape<T>::nan(shape<T>::get(x)); }
template <class T> inline int isinf(T x)
{
	using S = shape<T>;
	auto b = S::get(x);
	if ((b & ~S::sign) != typename S::U(S::inf) << S::frac)
		return 0;
	return b & S::sign ? -1 : 1;
}
template <class T> inline bool finite(T x) { return !shape<T>::special(shape<T>::get(x)); }
template <class T> inline bool signaling(T x)
{
	using S = shape<T>;
	auto b = S::get(x);
	return S::nan(b) && !(b & S::quiet) != legacy_nan;
}

template <class T> inline T fabs(T x) { return shape<T>::put(shape<T>::get(x) & ~shape<T>::sign); }
template <class T> inline T copysign(T x, T y)
{
	using S = shape<T>;
	return S::put((S::get(x) & ~S::sign) | (S::get(y) & S::sign));
}

// The integral neighbours by the bits: how is toward zero (0), down (-1),
// up (1) or to nearest with ties away (2). No exception but a NaN's.
template <class T> inline T integral(T x, int how)
{
	using S = shape<T>;
	using U = typename S::U;
	U b = S::get(x);
	int e = S::exp(b) - S::bias;
	if (e >= S::frac)
		return S::nan(b) ? quieten(x) : x;
	bool neg = (b & S::sign) != 0;
	if (e < 0) {
		if (!(b & ~S::sign))
			return x;
		bool away = how == 2 ? e == -1 : how == (neg ? -1 : 1);
		return S::put((b & S::sign) | (away ? U(S::bias) << S::frac : 0));
	}
	U mask = S::fmask >> e;
	if (!(b & mask))
		return x;
	if (how == 2)
		b += (mask >> 1) + 1;
	else if (how == (neg ? -1 : 1))
		b += mask;
	return S::put(b & ~mask);
}

// The type in which T's arithmetic is done (FLT_EVAL_METHOD), and 2^n in it.
template <class T, bool wide> struct evaluated {
	using type = T;
};
template <class T> struct evaluated<T, true> {
	using type = long double;
};
template <class T> using eval = typename evaluated<T, __FLT_EVAL_METHOD__ == 2>::type;
template <class E> constexpr E pow2(int n)
{
	E v = 1;
	while (n--)
		v *= 2;
	return v;
}

// FE_INVALID, by an operation that raises it.
inline void invalid()
{
	volatile double z = 0;
	z = z / z;
}

// To an integer in the current direction: 2^(p-1) added and taken away,
// in the evaluation type so that the only rounding is at the units.
template <class T> inline T rint(T x)
{
	using S = shape<T>;
	using E = eval<T>;
	using W = shape<E>;
	auto b = S::get(x);
	if (S::exp(b) - S::bias >= S::frac)
		return S::nan(b) ? quieten(x) : x;
	constexpr E c = pow2<E>(W::frac);
	E r;
	if (negative(x)) {
		volatile E a = E(x) - c;
		r = a + c;
	} else {
		volatile E a = E(x) + c;
		r = a - c;
	}
	return copysign(T(r), x);
}

// lrint and friends: the integral r as an integer by its bits (no
// conversion helper, which 32-bit ABIs without libgcc lack), or FE_INVALID
// and the least one (or, where saturate, the nearer bound; NaN by its sign).
template <class I, class T> inline I to_integer(T r, bool saturate = false)
{
	using S = shape<T>;
	constexpr int w = 8 * sizeof(I);
	auto b = S::get(r);
	bool neg = (b & S::sign) != 0;
	int e = S::exp(b) - S::bias;
	unsigned long long least = 1ull << (w - 1);
	if (e < 0)
		return 0;
	if (e >= w - 1) {
		if (neg && e == w - 1 && !(b & S::fmask))
			return static_cast<I>(least);
		invalid();
		return static_cast<I>(saturate && !neg ? least - 1 : least);
	}
	auto m = (b & S::fmask) | S::one << S::frac;
	u64 v = e >= S::frac ? static_cast<u64>(m) << (e - S::frac) : static_cast<u64>(m >> (S::frac - e));
	return static_cast<I>(neg ? 0 - v : v);
}

// frexp: a fraction in [0.5, 1) and its power of 2.
template <class T> inline T frexp(T x, int *e)
{
	using S = shape<T>;
	auto b = S::get(x);
	*e = 0;
	if (!(b & ~S::sign) || S::special(b))
		return S::nan(b) ? quieten(x) : x;
	auto v = unpack<T>(b);
	*e = v.e + S::p;
	return S::put((b & S::sign) | (typename S::U(S::bias - 1) << S::frac) | (v.m & S::fmask));
}

// x * 2^n, rounded once; ERANGE where it overflows or comes to zero (glibc).
template <class T> inline T scale(T x, long n)
{
	using S = shape<T>;
	auto b = S::get(x);
	if (!(b & ~S::sign) || S::special(b))
		return S::nan(b) ? quieten(x) : x;
	constexpr long cap = 4 * (S::bias + S::p);
	n = n > cap ? cap : n < -cap ? -cap : n;
	auto v = unpack<T>(b);
	T r = round<T>(v.neg, v.m, v.e + static_cast<int>(n));
	auto rb = S::get(r) & ~S::sign;
	if (!rb || S::special(rb))
		set_errno(erange);
	return r;
}

// logb's exponent: that of x's leading bit.
template <class T> inline int exponent(T x) { return unpack<T>(shape<T>::get(x)).e + shape<T>::frac; }

// glibc's FP_ILOGB0 and FP_ILOGBNAN for the ABI.
#if defined(__i386__) || defined(__x86_64__) || defined(__m68k__)
constexpr int ilogb0 = -2147483647 - 1, ilogbnan = -2147483647 - 1;
#else
constexpr int ilogb0 = -2147483647, ilogbnan = 2147483647;
#endif

template <class T> inline int ilogb(T x)
{
	using S = shape<T>;
	auto b = S::get(x) & ~S::sign;
	if (b && !S::special(b))
		return exponent(x);
	set_errno(edom);
	invalid();
	return !b ? ilogb0 : S::nan(b) ? ilogbnan : 2147483647;
}

template <class T> inline T logb(T x)
{
	using S = shape<T>;
	auto b = S::get(x) & ~S::sign;
	if (!b)
		return -T(1) / force(T(0));
	if (S::special(b))
		return S::nan(b) ? quieten(x) : S::put(b);
	return T(exponent(x));
}

// The neighbour of x toward y (a wider type), with glibc's ERANGE where the
// result overflows or is subnormal or zero, but for the step off zero.
template <class T, class Y> inline T next(T x, Y y)
{
	using S = shape<T>;
	using U = typename S::U;
	if (isnan(x) || y != y)
		return isnan(x) ? quieten(x) : T(y);
	if (Y(x) == y)
		return T(y);
	U b = S::get(x);
	if (!(b & ~S::sign))
		return S::put((Y(0) < y ? 0 : S::sign) | 1);
	if (S::special(b))
		b = (b & S::sign) | (U(S::top) << S::frac) | S::fmask;
	else if ((Y(x) < y) == !(b & S::sign))
		++b;
	else
		--b;
	if (S::exp(b) > S::top)
		b = (b & S::sign) | U(S::inf) << S::frac; // past m68k's largest
	int e = S::exp(b);
	if (e == S::inf) {
		volatile T big = x;
		big = big + big;
		set_errno(erange);
	} else if (!e) {
		inexact(true);
		set_errno(erange);
	}
	return S::put(b);
}

// fmod and remainder's kernel: |x| reduced by |y| to r * 2^e, with the
// quotient's low three bits (and one more where the rounding carries, as
// glibc's); to nearest (ties to even quotient) where near.
// Both finite and nonzero. Integer long division, a word's worth a step.
template <class T> inline T reduce(T x, T y, bool near, int *quo)
{
	using S = shape<T>;
	using U = typename S::U;
	auto a = unpack<T>(S::get(x)), d = unpack<T>(S::get(y));
	bool neg = a.neg;
	unsigned q = 0;
	U r = a.m;
	int e = d.e;
	if (a.e < d.e) {
		// |x| < |y|: nearer y only where twice x is past y.
		if (near && a.e == d.e - 1 && a.m > d.m) {
			r = 2 * d.m - a.m, e = a.e, neg = !neg, q = 1;
			*quo = static_cast<int>(q);
			return round<T>(neg, r, e);
		}
		*quo = 0;
		return x;
	}
	constexpr int step = width<U> - S::p - 1;
	for (int left = a.e - d.e; left > 0;) {
		int s = left < step ? left : step;
		U t = r << s;
		q = (s < 32 ? q << s : 0) + static_cast<unsigned>(t / d.m);
		r = t % d.m;
		left -= s;
	}
	if (r >= d.m)
		r -= d.m, ++q;
	q &= 7;
	if (near && (2 * r > d.m || (2 * r == d.m && (q & 1))))
		r = d.m - r, neg = !neg, ++q;
	*quo = static_cast<int>(q);
	if (!r)
		return S::put(a.neg ? S::sign : 0);
	return round<T>(neg, r, e);
}

// fmod, remainder and remquo's edges: FE_INVALID where y is 0 or x
// infinite, and EDOM but from remquo (as glibc).
template <class T> inline T remainder(T x, T y, bool near, int *quo, bool report = true)
{
	using S = shape<T>;
	auto bx = S::get(x), by = S::get(y);
	*quo = 0;
	if (S::nan(bx) || S::nan(by))
		return S::nan(bx) ? quieten(x) : quieten(y);
	if (S::special(bx) || !(by & ~S::sign)) {
		if (report)
			return domain<T>();
		T z = force(T(0));
		return z / z;
	}
	if (S::special(by) || !(bx & ~S::sign))
		return x;
	int q;
	T r = reduce(x, y, near, &q);
	*quo = (bx ^ by) & S::sign ? -q : q;
	return r;
}

// The square root: the bits of the root, two of the radicand at a step
// (restoring), p + 2 of them, then rounded once by the rest's sign.
template <class T> inline T sqrt(T x)
{
	using S = shape<T>;
	using U = typename S::U;
	U b = S::get(x);
	if (S::nan(b))
		return quieten(x);
	if (!(b & ~S::sign))
		return x;
	if (b & S::sign)
		return domain<T>();
	if (S::special(b))
		return x;
	auto v = unpack<T>(b);
	if (v.e & 1)
		v.m <<= 1, --v.e;
	constexpr int w = (S::frac + 3) & ~1; // the radicand's bits, even
	constexpr int n = w / 2 + S::frac / 2 + 3;
	U r = 0, q = 0;
	for (int i = 0; i < n; ++i) {
		U pair = i < w / 2 ? (v.m >> (w - 2 - 2 * i)) & 3 : 0;
		r = r << 2 | pair;
		U t = q << 2 | 1;
		q <<= 1;
		if (r >= t)
			r -= t, q |= 1;
	}
	return round<T>(false, q << 1 | (r != 0), v.e / 2 - (n - w / 2) - 1);
}

template <bool c, class A, class B> struct choose {
	using type = A;
};
template <class A, class B> struct choose<false, A, B> {
	using type = B;
};

// Twice a word W, for fmal's product: the operations fma and round use.
template <class W> struct twice {
	static constexpr int half = 8 * sizeof(W);
	W lo, hi;
	constexpr twice(W h, W l) : lo(l), hi(h) {}
	constexpr twice(W v = 0) : lo(v), hi(0) {}
	constexpr twice(int v) : lo(static_cast<W>(v)), hi(0) {}
	template <class I> constexpr explicit operator I() const
	{
		if constexpr (__is_same(I, bool))
			return static_cast<bool>(hi) || static_cast<bool>(lo);
		else
			return static_cast<I>(lo);
	}
	friend constexpr twice operator<<(twice a, int n)
	{
		return n >= half ? twice(a.lo << (n - half), 0) : n ? twice(a.hi << n | a.lo >> (half - n), a.lo << n) : a;
	}
	friend constexpr twice operator>>(twice a, int n)
	{
		return n >= half ? twice(0, a.hi >> (n - half)) : n ? twice(a.hi >> n, a.lo >> n | a.hi << (half - n)) : a;
	}
	friend constexpr twice operator&(twice a, twice b) { return {a.hi & b.hi, a.lo & b.lo}; }
	friend constexpr twice operator|(twice a, twice b) { return {a.hi | b.hi, a.lo | b.lo}; }
	friend constexpr twice operator+(twice a, twice b) { return {a.hi + b.hi + W(a.lo + b.lo < a.lo), a.lo + b.lo}; }
	friend constexpr twice operator-(twice a, twice b) { return {a.hi - b.hi - W(a.lo < b.lo), a.lo - b.lo}; }
	friend constexpr bool operator==(twice a, twice b) { return a.hi == b.hi && a.lo == b.lo; }
	friend constexpr bool operator!=(twice a, twice b) { return !(a == b); }
	friend constexpr bool operator<(twice a, twice b) { return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo; }
	friend constexpr bool operator>(twice a, twice b) { return b < a; }
	friend constexpr bool operator>=(twice a, twice b) { return !(a < b); }
	constexpr twice &operator<<=(int n) { return *this = *this << n; }
};

template <class W> inline int lead(twice<W> m) { return m.hi ? twice<W>::half + lead(m.hi) : lead(m.lo); }

// The full product of two 128-bit words whose top halves are below 2^64.
inline twice<u128> product(u128 a, u128 b)
{
	u64 a0 = static_cast<u64>(a), a1 = static_cast<u64>(a >> 64);
	u64 b0 = static_cast<u64>(b), b1 = static_cast<u64>(b >> 64);
	u128 m0 = u128(a0) * b0, m1 = u128(a1) * b0, m2 = u128(a0) * b1, m3 = u128(a1) * b1;
	twice<u128> r(m3, m0);
	return r + (twice<u128>(m1) << 64) + (twice<u128>(m2) << 64);
}

// x * y + z rounded once: the exact product and sum in an integer of twice
// the product's width or more (the larger term's leading bit 3 below its
// top, the other aligned with a sticky bit): 128 bits for formats of up to
// 53 bits, 256 for long double's.
template <class T> inline T fma(T x, T y, T z)
{
	using S = shape<T>;
	using A = typename choose<(S::p > 53), twice<u128>, u128>::type;
	constexpr int top = width<A> - 3;
	auto bx = S::get(x), by = S::get(y), bz = S::get(z);
	if (S::special(bx) || S::special(by) || S::nan(bz) || !(bx & ~S::sign) || !(by & ~S::sign))
		return x * y + z;
	if (S::special(bz))
		return z;
	auto a = unpack<T>(bx), c = unpack<T>(by);
	bool pn = a.neg != c.neg;
	A pm;
	if constexpr (S::p > 53)
		pm = product(a.m, c.m);
	else
		pm = u128(a.m) * c.m;
	int pe = a.e + c.e;
	if (!(bz & ~S::sign))
		return round<T>(pn, pm, pe);
	auto d = unpack<T>(bz);
	A zm = A(d.m);
	int ze = d.e;
	int ps = top - lead(pm), zs = top - lead(zm);
	pm <<= ps, pe -= ps, zm <<= zs, ze -= zs;
	bool zn = d.neg;
	if (ze > pe || (ze == pe && zm > pm)) {
		A tm = pm;
		pm = zm, zm = tm;
		int te = pe;
		pe = ze, ze = te;
		bool tn = pn;
		pn = zn, zn = tn;
	}
	int sh = pe - ze;
	if (sh >= width<A>)
		zm = A(1);
	else if (sh)
		zm = zm >> sh | A((zm & ((A(1) << sh) - A(1))) != A(0));
	A m = pn == zn ? pm + zm : pm - zm;
	if (!static_cast<bool>(m))
		return force(T(1)) - force(T(1)); // +0, or -0 rounding down
	return round<T>(pn, m, pe);
}

// Where the processor has a square root (32-bit PowerPC's is optional: the
// compiler would call sqrt for it) and a fused multiply-add in T.
#if defined(__SOFTFP__) || defined(__mips_soft_float) || (defined(__alpha__) && !defined(__alpha_fix__)) || \
	(defined(__powerpc__) && !defined(__powerpc64__) && !defined(_ARCH_PPCSQ))
constexpr bool hard_root = false;
#else
constexpr bool hard_root = true;
#endif
#if defined(__s390x__) || __LDBL_MANT_DIG__ != 113
constexpr bool hard_rootl = hard_root;
#else
constexpr bool hard_rootl = false;
#endif
// (Not MIPS r6's maddf: clang calls fma for the builtin there.)
#if defined(__aarch64__) || defined(__powerpc__) || defined(__s390x__) || defined(__loongarch__) || \
	(defined(__riscv) && defined(__riscv_flen)) || defined(__FMA__)
constexpr bool hard_fma = true;
#else
constexpr bool hard_fma = false;
#endif

// sqrt: the instruction where there is one (built without math-errno, so
// that it is inlined), else the digit recurrence. Where double is evaluated
// in x87's or m68k's extended precision, the extended root rounded again
// is right but where it lies on a midpoint of doubles.
template <class T> inline T root(T x)
{
	if constexpr (!hard_root || (sizeof(T) > 8 && !hard_rootl)) {
		return sqrt(x);
	} else {
		if (!(x >= 0))
			return x != x ? quieten(x) : domain<T>();
		if constexpr (sizeof(T) == 4) {
			return __builtin_sqrtf(x);
#if __FLT_EVAL_METHOD__ == 2
		} else if constexpr (sizeof(T) == 8) {
			long double t = __builtin_sqrtl(x);
			if ((fmt<long double>::get(t) & 0x7ff) == 0x400)
				return sqrt(x);
			return static_cast<double>(t);
#endif
		} else if constexpr (sizeof(T) == 8) {
			return __builtin_sqrt(x);
		} else {
			return __builtin_sqrtl(x);
		}
	}
}

// fma: the instruction where there is one, else the integer kernel.
template <class T> inline T fused(T x, T y, T z)
{
	if constexpr (hard_fma && sizeof(T) == 4)
		return __builtin_fmaf(x, y, z);
	else if constexpr (hard_fma && sizeof(T) == 8)
		return __builtin_fma(x, y, z);
	else
		return fma(x, y, z);
}

// modf: the integral part toward zero, and the rest with x's sign.
template <class T> inline T modf(T x, T *ip)
{
	T i = integral(x, 0);
	*ip = i;
	if (isnan(x))
		return i;
	if (isinf(x))
		return copysign(T(0), x);
	return copysign(x - i, x);
}

// glibc's long double functions, where they differ from its double ones
// (x87's and m68k's are the processor's own): which of two equals fmaxl and
// fminl return, and significandl's edges; and binary128's llrintl and
// llroundl saturate (soft-fp's conversion, or the processor's).
constexpr bool saturatel = __LDBL_MANT_DIG__ == 113;
#if __LDBL_MANT_DIG__ == 64 && !defined(__m68k__)
constexpr bool maxl_y = true, minl_y = false, significandl_edom = false, significandl_inf_nan = false;
#elif __LDBL_MANT_DIG__ == 64
constexpr bool maxl_y = false, minl_y = false, significandl_edom = false, significandl_inf_nan = true;
#elif __LDBL_MANT_DIG__ == 53
constexpr bool maxl_y = true, minl_y = true, significandl_edom = true, significandl_inf_nan = false;
#else
constexpr bool maxl_y = false, minl_y = false, significandl_edom = true, significandl_inf_nan = false;
#endif

// significand: x scaled into [1, 2); 0, infinities and NaN as they are,
// with the EDOM of glibc's ilogb on the way (where report).
template <class T> inline T significand(T x, bool report = true, bool inf_nan = false)
{
	using S = shape<T>;
	auto b = S::get(x);
	if (!(b & ~S::sign) || S::special(b)) {
		if (report)
			set_errno(edom);
		if (inf_nan && !S::nan(b) && S::special(b))
			return S::put(b | S::quiet);
		return S::nan(b) ? quieten(x) : x;
	}
	auto v = unpack<T>(b);
	return S::put((b & S::sign) | (typename S::U(S::bias) << S::frac) | (v.m & S::fmask));
}

// fdim: x - y where x is the greater, else +0; ERANGE where it overflows.
template <class T> inline T fdim(T x, T y)
{
	if (isnan(x) || isnan(y))
		return isnan(x) ? quieten(x) : quieten(y);
	if (!(x > y))
		return 0;
	T r = x - y;
	if (isinf(r) && !isinf(x) && !isinf(y))
		set_errno(erange);
	return r;
}

// fmax and fmin: a NaN loses to a number; of equals, y where tie_y (glibc's
// double, as x86's maxsd and minsd have it), else x.
template <class T> inline T fmax(T x, T y, bool tie_y = true)
{
	if (isnan(x) || isnan(y))
		return isnan(x) ? y : x;
	return x > y || (!tie_y && x == y) ? x : y;
}
template <class T> inline T fmin(T x, T y, bool tie_y = true)
{
	if (isnan(x) || isnan(y))
		return isnan(x) ? y : x;
	return x < y || (!tie_y && x == y) ? x : y;
}

// nan: a quiet NaN, its payload the tag's number (decimal, 0x hex or 0
// octal) where the tag is one.
template <class T> inline T nan(const char *tag)
{
	using S = shape<T>;
	using U = typename S::U;
	U v = 0;
	unsigned base = 10;
	if (tag[0] == '0')
		base = tag[1] == 'x' || tag[1] == 'X' ? (tag += 2, 16) : 8;
	for (; *tag; ++tag) {
		unsigned c = static_cast<unsigned char>(*tag), d = c - '0' < 10 ? c - '0' : (c | 32) - 'a' + 10;
		if (d >= base) {
			v = 0;
			break;
		}
		v = v * base + d;
	}
	if constexpr (legacy_nan)
		return S::put((U(S::inf) << S::frac) | (v & (S::quiet - 1) ? v & (S::quiet - 1) : S::quiet - 1));
	return S::put((U(S::inf) << S::frac) | S::quiet | (v & (S::quiet - 1)));
}

}
