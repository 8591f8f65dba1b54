// SPDX-License-Identifier: MIT
// The special functions' kernels (erf, gamma, Bessel): each evaluated in
// double-double (about 104 bits) by its series, continued fraction or
// asymptotic expansion, and rounded once, so that double results are all
// but always correctly rounded and float ones too (Jn and Yn next to
// their zeros aside). Not fast, but exact where cancellation eats the
// bits of plain double. Constants are made by
// tests/math/gen/ (its group special).
#pragma once
#include "math.hpp"

// Internal to each member, as its tables are: no symbol of them leaves it.
namespace __console::math::special {
namespace {

// Each operation rounded to double where the hardware keeps more (x87,
// 68881): the error-free transformations below need it.
inline double rd(double x)
{
#if __FLT_EVAL_METHOD__ != 0
	volatile double v = x;
	return v;
#endif
	return x;
}

struct dd {
	double hi, lo;
};

// a + b exactly, |a| >= |b| or a == 0.
inline dd quick(double a, double b)
{
	double s = rd(a + b);
	return {s, rd(b - rd(s - a))};
}

// a + b exactly (Knuth).
inline dd sum(double a, double b)
{
	double s = rd(a + b), v = rd(s - a);
	return {s, rd(rd(a - rd(s - v)) + rd(b - v))};
}

// a * b exactly (Dekker), for |a|, |b| below 2^995.
inline dd prod(double a, double b)
{
	double p = rd(a * b);
	double c = rd(134217729.0 * a), ah = rd(c - rd(c - a)), al = rd(a - ah);
	c = rd(134217729.0 * b);
	double bh = rd(c - rd(c - b)), bl = rd(b - bh);
	return {p, rd(rd(rd(rd(rd(ah * bh) - p) + rd(ah * bl)) + rd(al * bh)) + rd(al * bl))};
}

// Double-double arithmetic: each result to about 2^-104 of itself.
inline dd operator+(dd a, dd b)
{
	dd s = sum(a.hi, b.hi), t = sum(a.lo, b.lo);
	s = quick(s.hi, rd(s.lo + t.hi));
	return quick(s.hi, rd(s.lo + t.lo));
}
inline dd operator-(dd a) { return {-a.hi, -a.lo}; }
inline dd operator-(dd a, dd b) { return a + -b; }
inline dd operator+(dd a, double b)
{
	dd s = sum(a.hi, b);
	return quick(s.hi, rd(s.lo + a.lo));
}
inline dd operator-(dd a, double b) { return a + -b; }
inline dd operator*(dd a, dd b)
{
	dd p = prod(a.hi, b.hi);
	return quick(p.hi, rd(p.lo + rd(rd(a.hi * b.lo) + rd(a.lo * b.hi))));
}
inline dd operator*(dd a, double b)
{
	dd p = prod(a.hi, b);
	return quick(p.hi, rd(p.lo + rd(a.lo * b)));
}
inline dd operator/(dd a, dd b)
{
	double q = rd(a.hi / b.hi);
	dd r = a - b * q;
	double q2 = rd(r.hi / b.hi);
	r = r - b * q2;
	return quick(q, q2) + rd(r.hi / b.hi);
}
inline dd operator/(dd a, double b)
{
	double q = rd(a.hi / b);
	dd p = prod(q, b);
	return quick(q, rd(rd(rd(rd(a.hi - p.hi) - p.lo) + a.lo) / b));
}
// a p, p a power of 2.
inline dd scale(dd a, double p) { return {rd(a.hi * p), rd(a.lo * p)}; }

// 2^k as a double, -1022 <= k <= 1023.
inline double pow2(int k) { return dbl(static_cast<u64>(k + 1023) << 52); }
inline double fabs(double x) { return dbl(bits(x) & ~(1ull << 63)); }
// The nearest integer, |x| < 2^52.
inline double round(double x)
{
	double s = x < 0 ? -0x1p52 : 0x1p52;
	return rd(rd(x + s) - s);
}
// Whether x is an integer.
inline bool integral(double x) { return fabs(x) >= 0x1p52 || round(x) == x; }
// Whether the least integer >= a is odd, 0 <= a < 2^52: Gamma(-a) < 0.
inline bool odd_ceil(double a)
{
	double c = round(a);
	c = c < a ? rd(c + 1) : c;
	double h = rd(c * 0.5);
	return round(h) != h;
}

constexpr dd pi = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr dd ln2 = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
constexpr dd euler = {0x1.2788cfc6fb619p-1, -0x1.6cb90701fbfabp-58};
constexpr dd logpi = {0x1.250d048e7a1bdp+0, 0x1.7abf2ad8d5088p-57};
constexpr dd hlog2pi = {0x1.d67f1c864beb5p-1, -0x1.65b5a1b7ff5dfp-55};
constexpr dd twoosqrtpi = {0x1.20dd750429b6dp+0, 0x1.1ae3a914fed8p-56};
constexpr dd twoopi = {0x1.45f306dc9c883p-1, -0x1.6b01ec5417056p-55};

// A value m * 2^k, for results past double's exponents.
struct big {
	dd m;
	int k;
};

// 1/3! to 1/7!, in double-double.
inline constexpr dd inverse_factorial[] = {
	{0x1.5555555555555p-3, 0x1.5555555555555p-57}, {0x1.5555555555555p-5, 0x1.5555555555555p-59},
	{0x1.1111111111111p-7, 0x1.1111111111111p-63}, {0x1.6c16c16c16c17p-10, -0x1.f49f49f49f49fp-65},
	{0x1.a01a01a01a01ap-13, 0x1.a01a01a01a01ap-73},
};

// e^x = 2^k (1 + u): x - k ln2 = r, u of s = r/16 by Taylor to degree 14
// (terms past s^7 in double), then squared back 4 times as u' = 2u + u^2
// (error about 2^-104).
inline big exp(dd x)
{
	double k = round(rd(x.hi * 0x1.71547652b82fep0));
	dd s = scale(x - ln2 * k, 0x1p-4);
	constexpr double f[] = {1.0 / 6227020800, 1.0 / 479001600, 1.0 / 39916800, 1.0 / 3628800, 1.0 / 362880, 1.0 / 40320};
	double t = 1.0 / 87178291200;
	for (double c : f)
		t = rd(rd(t * s.hi) + c);
	dd u = {t, 0};
	for (int i = 4; i >= 0; --i)
		u = u * s + inverse_factorial[i];
	u = ((u * s + 0.5) * s + 1.0) * s;
	for (int i = 0; i < 4; ++i)
		u = scale(u, 2) + u * u;
	return {u + 1.0, static_cast<int>(k)};
}

// The double nearest m 2^k, with an underflow to a subnormal rounded once.
inline double value(dd m, int k)
{
	int em = static_cast<int>(bits(m.hi) >> 52 & 0x7ff) - 1023;
	if (em > -1023 && em < 1024 && (em > 500 || em < -500)) {
		m = scale(scale(m, pow2(-em / 2)), pow2(em / 2 - em));
		k += em;
	}
	int e = static_cast<int>(bits(m.hi) >> 52 & 0x7ff) - 1023 + k;
	if (e >= 1024)
		return rd(rd(m.hi * 0x1p1023) * 0x1p1023);
	if (e >= -1022) {
		double s = k > 0 ? 0x1p1000 : 0x1p-1000;
		int step = k > 0 ? 1000 : -1000;
		while (k > 1000 || k < -1000)
			m = scale(m, s), k -= step;
		return rd(m.hi * pow2(k));
	}
	if (e < -1076)
		return rd(rd(m.hi * 0x1p-1000) * 0x1p-1000);
	// Subnormal: hi scaled rounds once; what it dropped with lo decides.
	m = scale(m, 0x1p-600);
	double t = rd(m.hi * pow2(k + 600));
	double drop = rd(rd(m.hi - rd(t * pow2(-k - 600))) + m.lo);
	return rd(t + rd(drop * pow2(k + 600)));
}

// The float nearest v, without the double rounding of v.hi's own.
inline float to_float(dd v)
{
	u64 b = bits(v.hi);
	if ((b & 0x1fffffff) == 0x10000000 && v.lo != 0)
		b += (v.lo > 0) == (v.hi > 0) ? 1 : -1;
	return static_cast<float>(dbl(b));
}

// log x, x > 0 and normal or subnormal: x = 2^k m, m in [sqrt(1/2),
// sqrt 2], log m = 2 atanh w, w = (m-1)/(m+1), by its series to w^43
// (error about 2^-105 of the result, so that a log near 0 keeps its bits).
inline dd log(dd x)
{
	int e = 0;
	if (x.hi < 0x1p-1000)
		x = scale(x, 0x1p600), e = -600;
	u64 b = bits(x.hi);
	int k = static_cast<int>(b >> 52) - 1023;
	if ((b & 0xfffffffffffffull) > 0x6a09e667f3bcdull)
		++k;
	x = scale(scale(x, pow2(-k / 2)), pow2(k / 2 - k));
	dd w = (x - 1.0) / (x + 1.0), w2 = w * w;
	// Past w^24 (below 2^-61 of 1), double will do.
	double tail = 0;
	for (int j = 21; j >= 12; --j)
		tail = rd(rd(tail * w2.hi) + 1.0 / (2 * j + 1));
	dd t = {tail, 0};
	for (int j = 11; j >= 0; --j)
		t = t * w2 + dd{1, 0} / static_cast<double>(2 * j + 1);
	return scale(w * t, 2) + ln2 * static_cast<double>(k + e);
}

// sqrt a, a > 0 normal: a double root by Newton, then one step in double-double.
inline dd sqrt(dd a)
{
	u64 b = bits(a.hi);
	int k = static_cast<int>(b >> 52) - 1023;
	k -= k & 1;
	double m = rd(a.hi * pow2(-k)), y = dbl((bits(m) >> 1) + (0x3ffull << 51));
	for (int i = 0; i < 5; ++i)
		y = rd(0.5 * rd(y + rd(m / y)));
	dd s = {y, 0};
	dd am = scale(a, pow2(-k));
	s = s + (am - s * s) / (2 * y);
	return scale(s, pow2(k / 2));
}

// sin and cos of t, |t| <= pi/4, by Taylor's series.
inline dd sin_small(dd t)
{
	dd t2 = t * t, s = t, term = t;
	for (int n = 2; n < 40 && fabs(term.hi) > 0x1p-110; n += 2) {
		term = -(term * t2) / static_cast<double>(n * (n + 1));
		s = s + term;
	}
	return s;
}
inline dd cos_small(dd t)
{
	dd t2 = t * t, s = {1, 0}, term = {1, 0};
	for (int n = 1; n < 40 && fabs(term.hi) > 0x1p-110; n += 2) {
		term = -(term * t2) / static_cast<double>(n * (n + 1));
		s = s + term;
	}
	return s;
}

// |sin(pi x)|, x finite and not an integer: x mod 1 is exact.
inline dd sinpi_abs(double x)
{
	double a = fabs(rd(x - round(x)));
	if (a <= 0.25)
		return sin_small(pi * a);
	return cos_small(pi * rd(0.5 - a));
}

// The bits of 2/pi after its point, 32 a word.
inline constexpr u32 twoopi_bits[] = {
	0xa2f9836e, 0x4e441529, 0xfc2757d1, 0xf534ddc0, 0xdb629599, 0x3c439041,
	0xfe5163ab, 0xdebbc561, 0xb7246e3a, 0x424dd2e0, 0x06492eea, 0x09d1921c,
	0xfe1deb1c, 0xb129a73e, 0xe88235f5, 0x2ebb4484, 0xe99c7026, 0xb45f7e41,
	0x3991d639, 0x835339f4, 0x9c845f8b, 0xbdf9283b, 0x1ff897ff, 0xde05980f,
	0xef2f118b, 0x5a0a6d1f, 0x6d367ecf, 0x27cb09b7, 0x4f463f66, 0x9e5fea2d,
	0x7527bac7, 0xebe5f17b, 0x3d0739f7, 0x8a5292ea, 0x6bfb5fb1, 0x1f8d5d08,
	0x56033046, 0xfc7b6bab, 0xf0cfbc20, 0x9af4361d,
};

// 32 bits of 2/pi from bit j on.
inline u32 twoopi_word(int j)
{
	int w = (j - 1) >> 5, s = (j - 1) & 31;
	if (s == 0)
		return twoopi_bits[w];
	return twoopi_bits[w] << s | twoopi_bits[w + 1] >> (32 - s);
}

// The 64 bits of the 256 in p from bit at up (0 past its ends).
inline u64 window(const u32 *p, int at)
{
	u64 v = 0;
	for (int i = 63; i >= 0; --i) {
		int n = at + i;
		v = v << 1 | (n >= 0 && n < 256 ? p[n >> 5] >> (n & 31) & 1 : 0);
	}
	return v;
}

// x 2/pi - halves/2 = q + f, x >= 1 finite, |f| <= 1/2 (Payne and Hanek):
// the 53 bits of x times 192 of 2/pi from where x's exponent reaches the
// quadrant; returns q mod 4 and f pi/2 in double-double.
inline int reduce(double x, int halves, dd &r)
{
	u64 b = bits(x);
	int e = static_cast<int>(b >> 52) - 1075;
	u64 m = (b & 0xfffffffffffffull) | 1ull << 52;
	int j = e - 1 > 1 ? e - 1 : 1;
	u32 w[6], p[8] = {};
	for (int i = 0; i < 6; ++i)
		w[5 - i] = twoopi_word(j + 32 * i);
	u32 mw[2] = {static_cast<u32>(m), static_cast<u32>(m >> 32)};
	for (int i = 0; i < 2; ++i) {
		u64 c = 0;
		for (int n = 0; n < 6; ++n) {
			c += static_cast<u64>(mw[i]) * w[n] + p[i + n];
			p[i + n] = static_cast<u32>(c);
			c >>= 32;
		}
		p[i + 6] += static_cast<u32>(c);
	}
	// The point sits above bit pt of p.
	int pt = j + 191 - e;
	u64 f1 = window(p, pt - 64), f2 = window(p, pt - 128);
	int q = static_cast<int>(window(p, pt) & 3) - (halves >> 1);
	// Less half a quadrant where halves is odd.
	if (halves & 1) {
		u64 nf = f1 - (1ull << 63);
		q -= f1 < (1ull << 63);
		f1 = nf;
	}
	bool neg = f1 >> 63;
	if (neg) {
		// f - 1: its magnitude, as a fraction.
		++q;
		u64 n1 = ~f1 + (f2 == 0);
		f2 = -f2;
		f1 = n1;
	}
	dd v = sum(static_cast<double>(static_cast<u32>(f1 >> 32)) * 0x1p32, static_cast<double>(static_cast<u32>(f1)));
	v = v + static_cast<double>(static_cast<u32>(f2 >> 32)) * 0x1p-32;
	v = v + static_cast<double>(static_cast<u32>(f2) >> 11) * 0x1p-53;
	r = scale(v, 0x1p-64) * pi * 0.5;
	if (neg)
		r = -r;
	return q & 3;
}


// sin and cos of q pi/2 + r.
inline void sincos(int q, dd r, dd &s, dd &c)
{
	dd sr = sin_small(r), cr = cos_small(r);
	switch (q & 3) {
	case 0: s = sr, c = cr; break;
	case 1: s = cr, c = -sr; break;
	case 2: s = -sr, c = -cr; break;
	default: s = -cr, c = sr; break;
	}
}

// The Stirling series' coefficients B_2k / (2k (2k - 1)).
inline constexpr double stirling_n[] = {1, -1, 1, -1, 1, -691, 1, -3617, 43867, -174611, 77683, -236364091};
inline constexpr double stirling_d[] = {12, 360, 1260, 1680, 1188, 360360, 156, 122400, 244188, 125400, 5796, 1506960};

// (-1)^k zeta(k)/k, k = 2..14, and (-1)^k (zeta(k) - 1)/k, k = 2..56:
// the Taylor coefficients of lgamma at 1 and at 2.
inline constexpr dd zeta1[] = {
	{0x1.a51a6625307d3p-1, 0x1.1873d8912200cp-56}, {-0x1.9a4d55beab2d7p-2, 0x1.4c26d1b465993p-59},
	{0x1.151322ac7d848p-2, 0x1.b5f91211196e5p-57}, {-0x1.a8b9c17aa6149p-3, -0x1.2e826a4fdae1ap-58},
	{0x1.5b40cb100c306p-3, 0x1.4a79940f15696p-59}, {-0x1.2703a1dcea3aep-3, -0x1.6307fd0794ac4p-57},
	{0x1.010b36af86397p-3, -0x1.741a635b224a6p-59}, {-0x1.c806706d57db4p-4, -0x1.56aa806fdd3eep-58},
	{0x1.9a01e385d5f8fp-4, 0x1.813418f3768cdp-59}, {-0x1.748c33114c6d6p-4, -0x1.ea5762408072p-61},
	{0x1.556ad63243bc4p-4, 0x1.5de8580fae81dp-62}, {-0x1.3b1d971fc5985p-4, 0x1.e58607e493dfdp-59},
	{0x1.2496df8320c5fp-4, 0x1.cf4b4ae040be8p-58},
};
inline constexpr dd zeta2[] = {
	{0x1.4a34cc4a60fa6p-2, 0x1.1873d8912200cp-56}, {-0x1.13e001a557607p-4, 0x1.fb68be2f8821fp-58},
	{0x1.51322ac7d8483p-6, 0x1.afc89088cb729p-60}, {-0x1.e404fc218f5f2p-8, 0x1.e4a627cf1eb34p-62},
	{0x1.7add6eadb6c3p-9, -0x1.5b7828c7fd7f4p-64}, {-0x1.38ac5c2bf8e08p-10, 0x1.8a4c1cfd9cec8p-65},
	{0x1.0b36af86396e9p-11, -0x1.0698d6c892967p-65}, {-0x1.d3fd4c76d2fc8p-13, 0x1.c7c55cfccbb83p-68},
	{0x1.a127b0f17d65ap-14, 0x1.9d309aa700268p-69}, {-0x1.78de5bd7c81efp-15, 0x1.a20541cde47a6p-72},
	{0x1.580dcee66eb02p-16, 0x1.260574b258f72p-71}, {-0x1.3cbc963ce2243p-17, 0x1.ea56e6c7d5329p-71},
	{0x1.2597a39f34aacp-18, -0x1.bf911462a7d81p-72}, {-0x1.11b2eb7679541p-19, -0x1.c76b0e65ac63ap-75},
	{0x1.0064cdeb22f0fp-20, 0x1.d0156affdbc11p-75}, {-0x1.e2600d93cfd2fp-22, 0x1.130ac39e5c106p-76},
	{0x1.c76bbb3f07a4dp-23, 0x1.d9a2b77769b52p-77}, {-0x1.af5a6cbbf8a97p-24, -0x1.95f227e96d83ep-78},
	{0x1.99b93c2070b0fp-25, 0x1.0327164736428p-79}, {-0x1.862c734df3eacp-26, -0x1.b32802bec0dap-80},
	{0x1.7469daccfadcdp-27, -0x1.369d388cebaa9p-81}, {-0x1.6434a8447aeadp-28, -0x1.af72edf876fcdp-87},
	{0x1.555a877ffd2c3p-29, -0x1.875065f26a43bp-83}, {-0x1.47b1679258d0ep-30, -0x1.04f36e0e854e4p-84},
	{0x1.3b15d2b2fc10cp-31, -0x1.d79f6feeeb28bp-86}, {-0x1.2f69a9fabe3ep-32, 0x1.a162ab374c789p-86},
	{0x1.24932a337434cp-33, 0x1.060829c24508fp-87}, {-0x1.1a7c26ec2523cp-34, -0x1.4f4ebdb4a04b5p-88},
	{0x1.11116e693ed98p-35, -0x1.c7034d49e7fc7p-89}, {-0x1.08424cbc543d8p-36, -0x1.40ef820dbc9eap-91},
	{0x1.000026e3f644fp-37, 0x1.3546a6054c889p-91}, {-0x1.f07c514fc9f0ap-39, -0x1.75b6be545ac09p-96},
	{0x1.e1e2026aafcd8p-40, -0x1.62a858653862p-94}, {-0x1.d41d56e5ee2e2p-41, 0x1.43894d27ced5ep-96},
	{0x1.c71c7f6f10e37p-42, -0x1.01074764d33f2p-96}, {-0x1.bacf9a27bc89bp-43, 0x1.4a5a215e0508ep-98},
	{0x1.af28718a10d6ep-44, 0x1.40d7f1b842cb8p-99}, {-0x1.a41a45603e5b6p-45, 0x1.62be9cf212d9p-99},
	{0x1.99999c0716ee9p-46, -0x1.39e10f90435bbp-100}, {-0x1.8f9c1a8df9d78p-47, 0x1.9da56d447192p-103},
	{0x1.8618628d28905p-48, -0x1.9d7d4ee5a8873p-103}, {-0x1.7d05f4c31c56p-49, -0x1.71bba0b7cc338p-103},
	{0x1.745d17b56ba4ap-50, 0x1.9d38bc00d70a3p-104}, {-0x1.6c16c1b4d6456p-51, -0x1.aed172e5c90f6p-105},
	{0x1.642c85c023d9dp-52, -0x1.de052190d7af6p-106}, {-0x1.5c9882d825e9dp-53, 0x1.9723f1bf240bfp-107},
	{0x1.555555698a866p-54, 0x1.cf5c8649750a4p-109}, {-0x1.4e5e0a8022bc9p-55, 0x1.28b9dc88f5b02p-110},
	{0x1.47ae14838081fp-56, -0x1.df46130642634p-110}, {-0x1.41414146e3e31p-57, -0x1.e4773ea130b4ap-112},
	{0x1.3b13b13ec2f3ap-58, 0x1.41c5b07ad14b9p-115}, {-0x1.3521cfb520859p-59, -0x1.225b10aa3cbb1p-113},
	{0x1.2f684bdba6a99p-60, 0x1.16d56185a5f46p-115}, {-0x1.29e4129f49674p-61, 0x1.31ef096178691p-115},
	{0x1.249249253f4ccp-62, -0x1.1174f0934ca7bp-116} ,
};

// lgamma x for x >= 32 by Stirling's series to B_24 (its tail below 2^-106).
inline dd stirling(dd x)
{
	dd l = log(x);
	if (x.hi >= 0x1p60) {
		// x (log x - 1), scaled clear of overflow in the products.
		dd r = (l - 1.0) * scale(x, 0x1p-128);
		r = r - scale(l * 0.5 - hlog2pi, 0x1p-128);
		return scale(r, 0x1p128);
	}
	dd inv = dd{1, 0} / x, inv2 = inv * inv, s = {0, 0};
	for (int k = 11; k >= 0; --k)
		s = s * inv2 + dd{stirling_n[k], 0} / stirling_d[k];
	return (x - 0.5) * l - x + hlog2pi + s * inv;
}

// lgamma(2 + z), |z| <= 1/2: Taylor's series to z^56 (its tail below 2^-110).
inline dd lgamma2(dd z)
{
	dd s = {0, 0};
	for (int k = 54; k >= 0; --k)
		s = (s + zeta2[k]) * z;
	return (s + (dd{1, 0} - euler)) * z;
}

// lgamma x, x > 2^-60 (double-double): below 8, lgamma(2 + z) moved to
// x by the logs of the factors between; above, Stirling's series at
// x + n >= 32, less the log of x (x + 1) ... (x + n - 1). Near the zeros
// of lgamma(1 - x) for x below -2, its error is some 2^-104.
inline dd lgamma_pos(dd x)
{
	if (x.hi >= 32)
		return stirling(x);
	if (x.hi < 8) {
		dd p = {1, 0}, y = x;
		if (y.hi > 2.5) {
			while (y.hi > 2.5)
				y = y - 1.0, p = p * y;
			return lgamma2(y - 2.0) + log(p);
		}
		if (y.hi < 1.5) {
			p = y, y = y + 1.0;
			while (y.hi < 1.5)
				p = p * y, y = y + 1.0;
			return lgamma2(y - 2.0) - log(p);
		}
		return lgamma2(y - 2.0);
	}
	dd p = x, y = x + 1.0;
	while (y.hi < 32)
		p = p * y, y = y + 1.0;
	return stirling(y) - log(p);
}

// Taylor's series in z of lgamma(1 + z) (at 1) or lgamma(2 + z), |z| < 2^-8.
inline dd lgamma_near(double z, bool two)
{
	const dd *c = two ? zeta2 : zeta1;
	dd s = {0, 0};
	// 13 terms: z^14 is below 2^-112.
	for (int k = 12; k >= 0; --k)
		s = (s + c[k]) * z;
	dd g = two ? dd{1, 0} - euler : -euler;
	return (s + g) * z;
}

// lgamma x of a finite x, not 0 nor a negative integer; neg: Gamma x < 0.
inline dd lgamma(double x, bool &neg)
{
	neg = false;
	double a = fabs(x);
	if (a < 0x1p-60) {
		neg = x < 0;
		return -log(dd{a, 0}) - euler * x;
	}
	if (x > 0) {
		if (fabs(rd(x - 1)) < 0x1p-8)
			return lgamma_near(rd(x - 1), false);
		if (fabs(rd(x - 2)) < 0x1p-8)
			return lgamma_near(rd(x - 2), true);
		return lgamma_pos(dd{x, 0});
	}
	neg = a < 0x1p52 && odd_ceil(a);
	// Above -8, lgamma(2 + z) less the log of |x (x + 1) ... (1 + z)|:
	// the terms are small where lgamma is 0, as near its zeros.
	if (x > -8) {
		dd p = {x, 0}, y = sum(x, 1);
		while (y.hi < 1.5)
			p = p * y, y = y + 1.0;
		return lgamma2(y - 2.0) - log(p.hi < 0 ? -p : p);
	}
	// Reflection: Gamma(x) Gamma(1 - x) = pi / sin(pi x).
	return logpi - log(sinpi_abs(x)) - lgamma_pos(sum(1, -x));
}

// The Bessel functions' power series at x < 25, nu = 0 or 1: J_nu, and
// where w is given, the sum that Y_nu adds to its log term: for Y0 the sum
// of H_k times J0's terms, for Y1 of H_k + H_(k+1) times J1's (their (x/2)
// aside).
inline dd jseries(int nu, double x, dd *w)
{
	dd q = prod(x, x) * 0.25, t = {1, 0}, s = t, h = {0, 0};
	if (w)
		*w = nu ? dd{1, 0} : dd{0, 0}, h = dd{1, 0};
	for (int k = 1; k < 200; ++k) {
		t = -(t * q) / static_cast<double>(k * (k + nu));
		s = s + t;
		if (w) {
			// h is H_k; Y1's weight adds the next, H_(k+1).
			dd next = h + dd{1, 0} / static_cast<double>(k + 1);
			*w = *w + t * (nu ? h + next : h);
			h = next;
		}
		if (fabs(t.hi) < 0x1p-112 * fabs(s.hi) && k > q.hi)
			break;
	}
	return s;
}

// Hankel's P and Q of order nu at x >= 25: false where their terms turn
// before they fall below 2^-66.
inline bool hankel(double nu, double x, dd &p, dd &q)
{
	double mu = rd(4 * rd(nu * nu));
	p = {1, 0}, q = {0, 0};
	if (x >= 0x1p80) {
		q = dd{rd(rd(mu - 1) * 0.125) / x, 0};
		return mu < 0x1p52;
	}
	dd inv = dd{0.125, 0} / x, t = {1, 0};
	double last = 1;
	for (int k = 1; k < 400; ++k) {
		double o = static_cast<double>(2 * k - 1);
		t = t * inv * rd(mu - rd(o * o)) / static_cast<double>(k);
		double m = fabs(t.hi);
		if (m > last && k > 1)
			return last < 0x1p-66;
		if (m < 0x1p-110)
			return true;
		last = m;
		dd v = (k & 2) ? -t : t;
		if (k & 1)
			q = q + v;
		else
			p = p + v;
	}
	return false;
}

// sqrt(2 / (pi x)), x >= 1.
inline dd amplitude(double x)
{
	int k = static_cast<int>(bits(x) >> 52) - 1023;
	k -= k & 1;
	dd m = {rd(x * pow2(-k)), 0};
	return scale(sqrt(twoopi / m), pow2(-k / 2));
}

// J_nu and Y_nu (nu = n, n mod 4 in phase) from Hankel's P and Q:
// sqrt(2/(pi x)) (P cos - Q sin) and (P sin + Q cos) of x - (2 nu + 1) pi/4.
inline void asymptotic(int n, double x, dd p, dd q, dd *j, dd *y)
{
	dd r, s, c;
	int quadrant = reduce(x, (2 * (n & 3) + 1) & 7, r);
	sincos(quadrant, r, s, c);
	dd a = amplitude(x);
	if (j)
		*j = a * (p * c - q * s);
	if (y)
		*y = a * (p * s + q * c);
}

// The zeros below 45 of J0, J1, Y0 and Y1 (each as three doubles), with the
// derivative there.
struct zero {
	double z[3];
	dd d;
};
inline constexpr zero j0_zeros[] = {
	{{0x1.33d152e971b4p+1, -0x1.0f539d7da258ep-53, -0x1.646effa90e9e4p-107}, {-0x1.09cdb3655128p-1, -0x1.ac8cc3d6bafa5p-55}},
	{{0x1.6148f5b2c2e45p+2, 0x1.75054cd60a517p-54, -0x1.2c78a130dfed1p-112}, {0x1.5c6e60a097823p-2, -0x1.af17f78e58353p-57}},
	{{0x1.14eb56cccdecap+3, -0x1.51970714c7c25p-52, -0x1.3d1debae8c3cfp-107}, {-0x1.15f7977a772d4p-2, 0x1.0b85158068ef8p-56}},
	{{0x1.79544008272b6p+3, 0x1.444fd5821d5b1p-52, -0x1.fea27c5f7d5e2p-106}, {0x1.dc13e66ac2e77p-3, -0x1.6d72d40e790b3p-58}},
	{{0x1.ddca13ef271d2p+3, -0x1.9796609364e85p-51, 0x1.92f3fbe39942bp-106}, {-0x1.a701d0f9675p-3, 0x1.2010996eec734p-60}},
	{{0x1.212313f8a19f6p+4, -0x1.165fd108f46ffp-50, 0x1.838a1ec94e4d5p-105}, {0x1.8077f56c9b782p-3, 0x1.a4f96a2520badp-59}},
	{{0x1.5362dd173f792p+4, 0x1.1d2dfa1c3b5a8p-51, 0x1.f31f030a8fd2dp-106}, {-0x1.62d93aa9d05bbp-3, -0x1.444d3d89ac00fp-57}},
	{{0x1.85a3b930156ddp+4, 0x1.0847c620015ep-50, -0x1.51158cd6818fbp-105}, {0x1.4b2a2ebf61ecep-3, -0x1.e5d93454f99e3p-57}},
	{{0x1.b7e54a5fd5f11p+4, 0x1.d2b3714972b28p-50, 0x1.53c8753c8e8c7p-105}, {-0x1.37aac8c1aeabbp-3, 0x1.948539688f9cfp-58}},
	{{0x1.ea27591cbbed2p+4, -0x1.36bbabc1c9f31p-51, -0x1.8875f801a4f68p-112}, {0x1.27407dfadee6dp-3, -0x1.89c717cff1ebap-60}},
	{{0x1.0e34e13a66fe6p+5, 0x1.a326cf4307839p-50, 0x1.6cc100aaeb559p-104}, {-0x1.192f23ce3e051p-3, 0x1.f5f4b08a76fd4p-57}},
	{{0x1.275637a9619ecp+5, -0x1.0b6068f861c6fp-50, -0x1.78a15f1ffc666p-106}, {0x1.0cf3ed059c573p-3, 0x1.3f099a5f56db3p-58}},
	{{0x1.4077a7ed6293ap+5, -0x1.34c86f4e27936p-52, -0x1.169cf6441fcdbp-107}, {-0x1.0230b9797a7b3p-3, 0x1.65439df5bb54cp-57}},
	{{0x1.59992c65d0d8dp+5, 0x1.ed48fe99f45efp-51, 0x1.4d78f0fbc4f3bp-105}, {0x1.f13faf32c8e0ap-4, 0x1.81bdf89b0a8b1p-58}},
};
inline constexpr zero j1_zeros[] = {
	{{0x1.ea75575af6f09p+1, -0x1.60155a9d1b256p-53, -0x1.fb72b16a8f55ep-108}, {-0x1.9c6cf582cbf7fp-2, 0x1.2de1143765a96p-57}},
	{{0x1.c0ff5f3b4725p+2, -0x1.b226d9d243827p-54, -0x1.3ceb4a3a76e2cp-109}, {0x1.33518b3874e8ap-2, 0x1.af22d033ee0a4p-56}},
	{{0x1.458d0d0bdfc29p+3, 0x1.02610a51562b6p-51, 0x1.2b2309fae859bp-105}, {-0x1.ff654544ebcd1p-3, -0x1.052a3a2541c57p-58}},
	{{0x1.aa5baf310e5a2p+3, 0x1.2bce7fd18e693p-52, 0x1.1cf438a4cb2a5p-106}, {0x1.bf3337873a7d8p-3, 0x1.c8c66d2e42062p-57}},
	{{0x1.0787b360508c5p+4, -0x1.d2a68e88ab317p-50, -0x1.439271688c74bp-104}, {-0x1.925c6fca08f55p-3, 0x1.e9557ccd1703fp-57}},
	{{0x1.39da8e7416ca4p+4, -0x1.21830197e9e86p-50, 0x1.9e2c22f2a4746p-107}, {0x1.70c511227d5aap-3, 0x1.2da0057f84d3cp-57}},
	{{0x1.6c294e3d4d8acp+4, -0x1.1bf33afef88f1p-51, -0x1.ad010dfc461bbp-107}, {-0x1.5664e13b70622p-3, 0x1.a47ab4241a9f5p-57}},
	{{0x1.9e7570dcea106p+4, 0x1.1a2686480d882p-51, 0x1.f4590c173c5bdp-109}, {0x1.40f90793605bbp-3, 0x1.316f8ffd294bcp-57}},
	{{0x1.d0bfcf471fcccp+4, -0x1.42ce39ec976fbp-52, 0x1.36c2ced5f1616p-106}, {-0x1.2f2072e638cf4p-3, 0x1.89d1f48185c7ep-57}},
	{{0x1.018476e6b2bfp+5, -0x1.be3a1cd066b66p-50, -0x1.3a4e4f34767f8p-105}, {0x1.1ff5eec6a01cdp-3, 0x1.1f9b16832f362p-58}},
	{{0x1.1aa890dc5e97cp+5, -0x1.d5fbbff045068p-49, 0x1.d57b4bc69d984p-107}, {-0x1.12dd57bf18adap-3, 0x1.e71c482be67bdp-57}},
	{{0x1.33cc523d5cb69p+5, 0x1.9eafeca0ca4fdp-51, -0x1.97a6541467645p-105}, {0x1.076826cc2c191p-3, 0x1.1a13e2fee5687p-57}},
	{{0x1.4cefcf1734b62p+5, 0x1.489bd556e510ap-51, -0x1.8e28e36ab8d96p-106}, {-0x1.fa8b41711c83ap-4, 0x1.d7cc4171715ap-58}},
	{{0x1.661315d6b133fp+5, 0x1.4f716f3179d9p-49, 0x1.0730ba0b6447fp-104}, {0x1.e8727daa3daedp-4, 0x1.020b4016594acp-63}},
};
inline constexpr zero y0_zeros[] = {
	{{0x1.c982eb8d417eap-1, 0x1.ea9d270347f83p-56, -0x1.2c2f4d6e99a1fp-112}, {0x1.c24371844b88ap-1, -0x1.225c9ba2f376cp-56}},
	{{0x1.fa9534d98569cp+1, -0x1.f06ae7804384ep-54, 0x1.a02d2e779d6a4p-109}, {-0x1.9c34256a12a0cp-2, -0x1.a4026e436c4d3p-58}},
	{{0x1.c581dc4e72103p+2, -0x1.9774a495f56cfp-54, 0x1.acc2b9cf914d1p-113}, {0x1.334cca0697a5bp-2, -0x1.8d4484b7cd2a6p-56}},
	{{0x1.471d735a47d58p+3, -0x1.cb49ff791c495p-51, 0x1.ed5a6b6512a7bp-105}, {-0x1.ff635cc72b9f1p-3, 0x1.1e8f568f8c6b9p-57}},
	{{0x1.ab8e1c4a1e74ap+3, -0x1.7df81de86f24dp-51, -0x1.a7b72d7171b65p-105}, {0x1.bf32a27594007p-3, 0x1.1398cacaa32d4p-59}},
	{{0x1.0803c74003214p+4, 0x1.25a237d12159bp-50, -0x1.127f27b040becp-104}, {-0x1.925c35988ee29p-3, -0x1.5b9c39e42719ep-57}},
	{{0x1.3a42cdf5febd7p+4, -0x1.8bf92d51fbaebp-50, 0x1.a0f4fe0d26f69p-104}, {0x1.70c4f66cab47fp-3, 0x1.4fef53f4893e5p-57}},
	{{0x1.6c832fd77ac07p+4, 0x1.ca75080cf53a8p-50, 0x1.c4842d83249d9p-105}, {-0x1.5664d37c37d7bp-3, 0x1.fe2103f7148bbp-58}},
	{{0x1.9ec46f3e80146p+4, -0x1.03e052bd9c0afp-52, 0x1.45efea056332cp-107}, {0x1.40f8ffdf09a5fp-3, 0x1.f3474ffad3fd7p-58}},
	{{0x1.d106449616c4fp+4, 0x1.0aab17eca74b9p-50, -0x1.5904a3b5988fdp-104}, {-0x1.2f206e49909c7p-3, -0x1.69479644686cp-58}},
	{{0x1.01a4420e4abeep+5, 0x1.d2f18aa8a8f2fp-49, -0x1.db474a885680ep-104}, {0x1.1ff5ebddd3c3ap-3, -0x1.be2029a752b31p-57}},
	{{0x1.1ac588c944279p+5, -0x1.9dd1578036d11p-53, 0x1.7f484eb36170ap-107}, {-0x1.12dd55d4be2b3p-3, -0x1.e7aa4db2a788ap-59}},
	{{0x1.33e6ecf5cb221p+5, -0x1.9c3dd43e59158p-49, 0x1.41373c61d155ap-103}, {0x1.0768257dad56ap-3, -0x1.4353fd6c42f1dp-57}},
	{{0x1.4d0867ec213f3p+5, -0x1.753b7fcd5250cp-49, 0x1.d340d65509798p-107}, {-0x1.fa8b3f9ae4375p-4, 0x1.0417847765c19p-62}},
	{{0x1.6629f4e1e0321p+5, 0x1.c2eb6ee3e4c7p-49, 0x1.0b05b3fde1c5bp-104}, {0x1.e8727c572a2c2p-4, 0x1.6a7c2ed8fa844p-58}},
};
inline constexpr zero y1_zeros[] = {
	{{0x1.193bed4dff243p+1, -0x1.bd1e50d219bfdp-55, -0x1.eaabce933bf64p-114}, {0x1.0aa48442f014bp-1, -0x1.49367c4c05aaap-56}},
	{{0x1.5b7fe4e87b02ep+2, 0x1.dfe7bac228e8cp-52, -0x1.11f731cc08f3p-108}, {-0x1.5c7c556f0c19ap-2, 0x1.b8d2a1c496808p-56}},
	{{0x1.13127ae6169b4p+3, 0x1.479cc068d9046p-52, 0x1.b7d6c9367e7bp-106}, {0x1.15f993fceab5cp-2, 0x1.1dc672a53c59p-57}},
	{{0x1.77f9138d43206p+3, 0x1.0fc786ce0608p-55, 0x1.35abbfaecbf17p-110}, {-0x1.dc14ea14e89f9p-3, 0x1.4d14c77bc1691p-58}},
	{{0x1.dcb7d88de848bp+3, -0x1.5e091a50f8e05p-51, 0x1.c30291e6af093p-108}, {0x1.a7022be084d99p-3, 0x1.7ba12cd0fc91fp-58}},
	{{0x1.20b1c695f1e3bp+4, -0x1.a1ee4c5487edep-50, 0x1.d168996eb7494p-106}, {-0x1.80781c32422e7p-3, -0x1.3db68c567283bp-57}},
	{{0x1.53025492188cdp+4, 0x1.391b14410528fp-50, -0x1.1b2b43e52da62p-104}, {0x1.62d94d97e859cp-3, -0x1.d2f0105f3ce7cp-57}},
	{{0x1.854fa303820cap+4, 0x1.52f75f025b205p-52, 0x1.9f22ca387f225p-106}, {-0x1.4b2a38f1ab9b4p-3, -0x1.e9088e9ff2519p-58}},
	{{0x1.b79acee8cfb7dp+4, -0x1.cf130fbea3b24p-52, -0x1.705e22ce5abfbp-106}, {0x1.37aaceac987b9p-3, 0x1.997782859a00dp-59}},
	{{0x1.e9e480605283cp+4, -0x1.e7a77047d6166p-54, 0x1.e1171e4759ab9p-109}, {-0x1.2740819f1caaap-3, 0x1.b7326e3fbaa7p-57}},
	{{0x1.0e16907f8fb56p+5, -0x1.96beabef7ecf4p-49, -0x1.85f6251a311f6p-107}, {0x1.192f2627a74e3p-3, -0x1.081c2a50ad27bp-59}},
	{{0x1.273a7b35a7affp+5, 0x1.2481e87adfe57p-50, 0x1.41b03ec15e37ap-105}, {-0x1.0cf3ee98f769bp-3, 0x1.0c06e2860e868p-57}},
	{{0x1.405e18393afb5p+5, 0x1.a8ffacaac8461p-50, -0x1.fe4b430a6db49p-106}, {0x1.0230ba90f2871p-3, 0x1.1166b7995967ap-57}},
	{{0x1.5981787d668dbp+5, 0x1.fe463face2c1cp-52, -0x1.81e163a44db36p-106}, {-0x1.f13fb0c0e6fcdp-4, 0x1.0db2c50623ecp-58}},
};

// C_nu x (J or Y) within 2^-6 of a zero z of its table, where the series
// and the expansion lose the bits that the value keeps: Taylor's series in
// h = x - z to h^17, its coefficients by the Bessel equation's recurrence
// z^2 (k+2)(k+1) c_(k+2) = -(z (k+1)(2k+1) c_(k+1) + (k^2 + z^2 - nu^2) c_k
// + 2z c_(k-1) + c_(k-2)), from c_0 = 0 and c_1 = C'(z).
template <unsigned n> inline bool near_zero(const zero (&t)[n], int nu, double x, dd &r)
{
	const zero *e = nullptr;
	for (const zero &c : t)
		if (fabs(rd(x - c.z[0])) < 0x1p-6)
			e = &c;
	if (!e)
		return false;
	dd h = sum(rd(x - e->z[0]), -e->z[1]) - e->z[2], z = {e->z[0], e->z[1]}, z2 = z * z;
	dd c[18] = {{0, 0}, e->d};
	for (int k = 0; k + 2 < 18; ++k) {
		dd v = z * c[k + 1] * static_cast<double>((k + 1) * (2 * k + 1)) + (z2 + static_cast<double>(k * k - nu * nu)) * c[k];
		if (k >= 1)
			v = v + scale(z * c[k - 1], 2);
		if (k >= 2)
			v = v + c[k - 2];
		c[k + 2] = -(v / (z2 * static_cast<double>((k + 2) * (k + 1))));
	}
	r = {0, 0};
	for (int k = 17; k >= 1; --k)
		r = (r + c[k]) * h;
	return true;
}

// J_nu or Y_nu (nu = 0, 1) of x finite, x >= 0 for J, x > 0 for Y: by
// Taylor's series next to a zero, Hankel's expansion above 25, else the
// power series.
inline dd bessel01(int nu, bool y, double x)
{
	dd p, q, w;
	if (x < 45 && (y ? nu ? near_zero(y1_zeros, 1, x, w) : near_zero(y0_zeros, 0, x, w)
			 : nu ? near_zero(j1_zeros, 1, x, w) : near_zero(j0_zeros, 0, x, w)))
		return w;
	if (x >= 25 && hankel(nu, x, p, q)) {
		dd r;
		asymptotic(nu, x, p, q, y ? nullptr : &r, y ? &r : nullptr);
		return r;
	}
	dd s = jseries(nu, x, y ? &w : nullptr);
	if (!y)
		return nu ? s * (x * 0.5) : s;
	// Y0: (2/pi)((log(x/2) + gamma) J0 - w); Y1: -2/(pi x) + (2/pi)(log(x/2)
	// + gamma) J1 - (x/(2 pi)) w.
	dd l = log(dd{x, 0}) - ln2 + euler;
	if (!nu)
		return twoopi * (l * s - w);
	dd half = {x * 0.5, 0};
	return twoopi * (l * (s * half) - (w * half) * 0.5) - twoopi / x;
}
// J_nu and Y_nu of bessel01.
inline dd j01(int nu, double x) { return bessel01(nu, false, x); }
inline dd y01(int nu, double x) { return bessel01(nu, true, x); }


// erf x, 0 <= x < 1: (2/sqrt pi) sum (-1)^n x^(2n+1) / (n! (2n+1)).
inline dd erf_small(double x)
{
	dd x2 = prod(x, x), t = {x, 0}, s = t;
	for (int n = 1; n < 60; ++n) {
		t = -(t * x2) / static_cast<double>(n);
		dd u = t / static_cast<double>(2 * n + 1);
		s = s + u;
		if (fabs(u.hi) <= 0x1p-110 * fabs(s.hi))
			break;
	}
	return s * twoosqrtpi;
}

// erfc x = e^(-x^2) g, x >= 1, where it does not underflow (else k is
// far below): below 3.5 g is 1 - erf by the series of positive terms
// (2/sqrt pi) sum 2^n x^(2n+1) / (2n+1)!!, above by Laplace's continued
// fraction 1/sqrt(pi) / (x + (1/2)/(x + 1/(x + (3/2)/(x + ...)))).
inline big erfc_pos(double x)
{
	if (x > 27.3)
		return {{1, 0}, -4000};
	big e = exp(-prod(x, x));
	if (x < 3.5) {
		dd x2 = prod(x, x) * 2.0, t = {x, 0}, s = t;
		for (int n = 1; n < 400; ++n) {
			t = t * x2 / static_cast<double>(2 * n + 1);
			s = s + t;
			if (fabs(t.hi) <= 0x1p-110 * fabs(s.hi))
				break;
		}
		dd erf = scale(s * twoosqrtpi * e.m, pow2(e.k));
		return {dd{1, 0} - erf, 0};
	}
	// Its convergents p/q by their recurrence, all terms positive; 20 +
	// 900/x^2 of them reach 2^-106 (65 do at 4, 14 at 27).
	dd p0 = {1, 0}, q0 = {0, 0}, p = {x, 0}, q = {1, 0};
	int n = 20 + static_cast<int>(900 / rd(x * x));
	for (int k = 1; k <= n; ++k) {
		double a = k * 0.5;
		dd p1 = p * x + p0 * a, q1 = q * x + q0 * a;
		p0 = p, q0 = q, p = p1, q = q1;
	}
	return {scale(twoosqrtpi, 0.5) * e.m * q / p, e.k};
}


// Jn of x > 0 finite, n >= 2: Hankel's expansion where it holds; else
// upward from J0 and J1 where x >= n; else by its power series where
// x^2 < 4 (n + 1), (x/2)^n / n! apart; else downward from far above n
// (Miller), scaled as J0 + 2 (J2 + J4 + ...) = 1.
inline big jn(int n, double x)
{
	dd p, q;
	if (x >= 25 && hankel(n, x, p, q)) {
		dd j;
		asymptotic(n, x, p, q, &j, nullptr);
		return {j, 0};
	}
	if (x >= n) {
		dd a = j01(0, x), b = j01(1, x);
		for (int k = 1; k < n; ++k) {
			dd c = b * (dd{2.0 * k, 0} / x) - a;
			a = b, b = c;
		}
		return {b, 0};
	}
	// |Jn x| <= (x/2)^n / n!: past the least subnormal, 0 (no long recurrence).
	dd l = (log(dd{x, 0}) - ln2) * static_cast<double>(n) - lgamma_pos(dd{n + 1.0, 0});
	if (l.hi < -800)
		return {{1, 0}, -4000};
	if (x * x < 4.0 * (n + 1)) {
		dd q4 = prod(x, x) * 0.25, t = {1, 0}, s = t;
		for (int k = 1; k < 200; ++k) {
			t = -(t * q4) / (static_cast<double>(k) * (n + k));
			s = s + t;
			if (fabs(t.hi) < 0x1p-110)
				break;
		}
		big e = exp(l);
		return {e.m * s, e.k};
	}
	int m = n + 40 + static_cast<int>(8 * sqrt(dd{static_cast<double>(n), 0}).hi);
	m += m & 1;
	dd hi = {1, 0}, above = {0, 0}, norm = {2, 0}, saved = {0, 0}, twoox = dd{2, 0} / x;
	int se = 0;
	for (int k = m; k >= 1; --k) {
		dd below = hi * (twoox * static_cast<double>(k)) - above;
		above = hi, hi = below;
		if (k - 1 == n)
			saved = hi;
		if (k - 1 && !((k - 1) & 1))
			norm = norm + scale(hi, 2);
		if (fabs(hi.hi) > 0x1p600) {
			hi = scale(hi, 0x1p-600), above = scale(above, 0x1p-600), norm = scale(norm, 0x1p-600);
			if (k - 1 <= n)
				se -= 600;
		}
	}
	norm = norm + hi;
	return {saved / norm, se};
}

// Yn of x > 0 finite, n >= 2: Hankel's expansion where it holds, else
// upward from Y0 and Y1 (its stable way), scaled clear of overflow.
inline big yn(int n, double x)
{
	dd p, q;
	if (x >= 25 && hankel(n, x, p, q)) {
		dd y;
		asymptotic(n, x, p, q, nullptr, &y);
		return {y, 0};
	}
	// Below 2^-60, -(n-1)! (2/x)^n / pi: the rest is below 2^-120 of it.
	if (x < 0x1p-60) {
		dd l = lgamma_pos(dd{static_cast<double>(n), 0}) + (ln2 - log(dd{x, 0})) * static_cast<double>(n) - logpi;
		if (l.hi > 1e6)
			return {{-1, 0}, 1 << 24};
		big e = exp(l);
		return {-e.m, e.k};
	}
	dd a = y01(0, x), b = y01(1, x);
	int e = 0;
	for (int k = 1; k < n && e < 3000; ++k) {
		dd c = b * (dd{2.0 * k, 0} / x) - a;
		a = b, b = c;
		if (fabs(b.hi) > 0x1p900)
			a = scale(a, 0x1p-900), b = scale(b, 0x1p-900), e += 900;
	}
	return {b, e};
}

// The T nearest m 2^k.
template <class T> inline T finish(big b)
{
	if constexpr (sizeof(T) == sizeof(double)) {
		return value(b.m, b.k);
	} else {
		if (b.k > -900 && b.k < 900) {
			dd v = scale(b.m, pow2(b.k));
			if (fabs(v.hi) >= 0x1p-126)
				return to_float(v);
			return static_cast<T>(v.hi);
		}
		return static_cast<T>(value(b.m, b.k));
	}
}
template <class T> inline T finish(dd v) { return finish<T>(big{v, 0}); }

// r, with ERANGE where it is 0 or infinite: an underflow or overflow.
template <class T> inline T ranged(T r)
{
#if __FLT_EVAL_METHOD__ != 0
	r = force(r);
#endif
	if (r == 0 || r - r != 0)
		set_errno(erange);
	return r;
}

// -r where neg; x's sign bit.
template <class T> inline T negate(bool neg, T r) { return neg ? -r : r; }
inline bool negative(double x) { return bits(x) >> 63; }

// erf x in T: odd, 1 - tiny past 6, 2x/sqrt(pi) below 2^-60.
template <class T> inline T erf(T x)
{
	double a = fabs(x);
	if (a != a)
		return x + x;
	if (a < 0x1p-60)
		return negate(negative(x), finish<T>(big{twoosqrtpi * rd(a * 0x1p100), -100}));
	if (a < 1)
		return negate(negative(x), finish<T>(erf_small(a)));
	if (a > 6)
		return negate(negative(x), static_cast<T>(rd(1 - force(0x1p-60))));
	big e = erfc_pos(a);
	return negate(negative(x), finish<T>(dd{1, 0} - scale(e.m, pow2(e.k))));
}

// erfc x in T: 2 - tiny below -6, ERANGE where it underflows to 0.
template <class T> inline T erfc(T x)
{
	double d = x;
	if (d != d)
		return x + x;
	if (fabs(d) < 1)
		return finish<T>(dd{1, 0} - negate(negative(d), erf_small(fabs(d))));
	if (d > 0) {
		if (d - d != 0)
			return 0;
		if (d > 27.3)
			return underflow<T>(false);
		big e = erfc_pos(d);
		T r = ranged(finish<T>(e));
		// Below the least subnormal, glibc's own underflow.
		if (r == static_cast<T>(sizeof(T) == 4 ? 0x1p-149 : 0x1p-1074) && value(e.m, e.k) < r)
			set_errno(erange);
		return r;
	}
	if (d < -6)
		return static_cast<T>(rd(2 - force(0x1p-60)));
	big e = erfc_pos(-d);
	return finish<T>(dd{2, 0} - scale(e.m, pow2(e.k)));
}

// lgamma x in T, Gamma's sign in *sign (-1 at -0): poles at 0 and the negative integers.
template <class T> inline T lgamma_r(T x, int *sign)
{
	double d = x;
	*sign = 1;
	if (d != d)
		return x + x;
	if (d - d != 0)
		return x * x;
	if (d == 0) {
		*sign = negative(d) ? -1 : 1;
		return pole<T>(false);
	}
	if (d < 0 && integral(d))
		return pole<T>(false);
	if (d == 1 || d == 2)
		return 0;
	bool neg;
	dd r = lgamma(d, neg);
	*sign = neg ? -1 : 1;
	T v = finish<T>(r);
	return v - v != 0 ? overflow<T>(false) : v;
}

// Gamma(x) = e^lgamma(x), the sign of its reflection's sine.
template <class T> inline T tgamma(T x)
{
	double d = x;
	if (d != d)
		return x + x;
	if (d == 0)
		return pole<T>(negative(d));
	if (d < 0 && integral(d))
		return domain<T>();
	if (d - d != 0)
		return x;
	if (d > (sizeof(T) == 4 ? 36 : 172))
		return overflow<T>(false);
	bool neg = false;
	if (d < (sizeof(T) == 4 ? -50 : -200)) {
		return underflow<T>(odd_ceil(fabs(d)));
	}
	dd l = lgamma(d, neg);
	big e = exp(l);
	return ranged(negate(neg, finish<T>(e)));
}

// J0 and J1 share their edges: NaN, and 0 at either infinity (J1's of x's sign).
template <class T> inline bool j_edge(T x, T &r, bool odd)
{
	double a = fabs(x);
	if (a != a)
		r = x + x;
	else if (a - a != 0)
		r = negate(odd && negative(x), T(0));
	else
		return false;
	return true;
}

// J0 x in T.
template <class T> inline T j0(T x)
{
	T r;
	return j_edge(x, r, false) ? r : finish<T>(j01(0, fabs(x)));
}

// J1 x in T: odd.
template <class T> inline T j1(T x)
{
	T r;
	if (j_edge(x, r, true))
		return r;
	double a = fabs(x);
	if (a == 0)
		return x;
	// x/2: the rest is below 2^-120 of it.
	if (a < 0x1p-60)
		return ranged(negate(negative(x), finish<T>(big{{rd(a * 0x1p99), 0}, -100})));
	return ranged(negate(negative(x), finish<T>(j01(1, a))));
}

// Y0, Y1 and Yn share their edges: NaN, domain below 0, pole at 0, 0 at inf.
template <class T> inline bool y_edge(T x, T &r, bool neg)
{
	double d = x;
	if (d != d)
		r = x + x;
	else if (d < 0)
		r = domain<T>();
	else if (d == 0)
		r = pole<T>(!neg);
	else if (d - d != 0)
		r = 0;
	else
		return false;
	return true;
}

// Y0 x in T.
template <class T> inline T y0(T x)
{
	T r;
	if (y_edge(x, r, false))
		return r;
	return finish<T>(y01(0, x));
}

// Y1 x in T: -2/(pi x) below 2^-60, overflowing at the least.
template <class T> inline T y1(T x)
{
	T r;
	if (y_edge(x, r, false))
		return r;
	double d = x;
	if (d < 0x1p-60) {
		// -2/(pi x): the rest is below 2^-110 of it.
		dd q = twoopi / (d * 0x1p200);
		return ranged(static_cast<T>(-rd(q.hi * 0x1p200)));
	}
	return finish<T>(y01(1, d));
}

// Jn x in T: J_-n = (-1)^n J_n, Jn(-x) = (-1)^n Jn(x).
template <class T> inline T jn(int n, T x)
{
	double d = x;
	if (d != d)
		return x + x;
	bool neg = false;
	unsigned u = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
	if (n < 0)
		neg = u & 1;
	if (negative(d))
		neg ^= u & 1, d = -d;
	if (u == 0)
		return j0<T>(static_cast<T>(d));
	if (u == 1)
		return negate(neg, j1<T>(static_cast<T>(d)));
	if (d == 0 || d - d != 0)
		return negate(neg, T(0));
	if (u > 0x7fffffffu)
		u = 0x7fffffffu;
	return ranged(negate(neg, finish<T>(jn(static_cast<int>(u), d))));
}

// Yn x in T: Y_-n = (-1)^n Y_n, its sign kept at the pole (not at infinity: +0).
template <class T> inline T yn(int n, T x)
{
	unsigned u = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
	bool neg = n < 0 && (u & 1);
	T r;
	if (y_edge(x, r, neg))
		return r;
	if (u == 0)
		return y0(x);
	if (u == 1)
		return negate(neg, y1(x));
	if (u > 0x7fffffffu)
		u = 0x7fffffffu;
	return ranged(negate(neg, finish<T>(yn(static_cast<int>(u), static_cast<double>(x)))));
}

}
}
