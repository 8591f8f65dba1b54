// SPDX-License-Identifier: MIT
// %f, %e and %g exactly: the value m * 2^exp is made the integer N times
// 10^k (N = m * 5^-exp, k = exp, where exp is negative), N in base 10^9 on
// the stack, then rounded half to even at the digit that the precision
// asks for.
#include "format.hpp"

namespace __console_printf {
namespace {

constexpr u32 base = 1000000000;
constexpr u32 p10[10] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// The lowest bit that the widest format has, below 2^0, and its mantissa:
// N's digits are at most mant * log10(2) + low * log10(5).
#if defined(CONSOLE_VA_IEEE128)
constexpr int low = 113 + 16381, mant = 113;	// the other long double's, binary128
#elif __LDBL_MANT_DIG__ == 106
constexpr int low = 1074 + 53, mant = 128;
#else
constexpr int low = 1074 > __LDBL_MANT_DIG__ - __LDBL_MIN_EXP__ ? 1074 : __LDBL_MANT_DIG__ - __LDBL_MIN_EXP__;
constexpr int mant = __LDBL_MANT_DIG__ > 53 ? __LDBL_MANT_DIG__ : 53;
#endif
constexpr int most = (mant * 30103 + low * 69898) / 100000 / 9 + 3;

// v / 10 by its reciprocal, which -Os would leave a division.
inline u32 tenth(u32 v)
{
	return static_cast<u32>(v * 0xcccccccdull >> 35);
}

// t / 10^9 for t below 2^62, by its reciprocal where there is a 128-bit
// product (-Os would divide).
inline u64 over(u64 t)
{
#ifdef __SIZEOF_INT128__
	return static_cast<u64>(static_cast<unsigned __int128>(t) * 0x89705f4136b4a598u >> 93);
#else
	return t / base;
#endif
}

struct big {
	u32 d[most];	// least first
	int n;

	// N * f + add, f below 2^31
	void mul(u32 f, u32 add)
	{
		u64 carry = add;
		for (int i = 0; i < n; ++i) {
			u64 t = static_cast<u64>(d[i]) * f + carry;
			carry = over(t);
			d[i] = static_cast<u32>(t - carry * base);
		}
		for (; carry; carry /= base)
			d[n++] = static_cast<u32>(carry % base);
	}

	// The digit of 10^t.
	unsigned digit(int t) const
	{
		return t < 0 || t / 9 >= n ? 0 : d[t / 9] / p10[t % 9] % 10;
	}

	int digits() const
	{
		if (!n)
			return 0;
		int k = 1;
		while (k < 9 && d[n - 1] >= p10[k])
			++k;
		return 9 * (n - 1) + k;
	}

	// Whether any digit below 10^t is nonzero.
	bool below(int t) const
	{
		int i = t / 9;
		if (i >= n)
			return n > 0;
		for (int j = 0; j < i; ++j)
			if (d[j])
				return true;
		return d[i] % p10[t % 9] != 0;
	}

	// Keeps the digits from 10^r up, rounded half to even on the rest.
	void round(int r)
	{
		if (r <= 0)
			return;
		unsigned half = digit(r - 1);
		bool up = half > 5 || (half == 5 && (below(r - 1) || digit(r) & 1));
		int i = r / 9;
		for (int j = 0; j < i && j < n; ++j)
			d[j] = 0;
		if (i < n)
			d[i] -= d[i] % p10[r % 9];
		if (up) {
			while (n <= i)
				d[n++] = 0;
			u32 add = p10[r % 9];
			for (; add && i < n; ++i) {
				d[i] += add;
				add = d[i] >= base;
				if (add)
					d[i] -= base;
			}
			if (add)
				d[n++] = 1;
		}
		while (n && !d[n - 1])
			--n;
	}
};

// The digits from 10^hi down to 10^lo into the sink, a limb's nine at a
// time; those below 10^0 are zeros.
void run(sink &o, const big &b, int hi, int lo)
{
	char buf[64], limb[9];
	size_t k = 0;
	for (int t = hi; t >= lo && t >= 0;) {
		int i = t / 9, j = t % 9;
		u32 v = i < b.n ? b.d[i] : 0;
		for (int d = 0; d < 9; ++d) {
			u32 q = tenth(v);
			limb[d] = static_cast<char>('0' + v - q * 10);
			v = q;
		}
		for (; j >= 0 && t >= lo; --j, --t) {
			buf[k++] = limb[j];
			if (k == sizeof buf) {
				emit(o, buf, k);
				k = 0;
			}
		}
	}
	if (k)
		emit(o, buf, k);
	if (lo < 0 && hi >= lo)
		pad(o, '0', static_cast<size_t>((hi < 0 ? hi : -1) - lo + 1));
}

// N * 10^k in fixed notation with prec digits after the point (strip:
// without its trailing zeros).
void fixed(sink &o, const form &sp, const char *pre, big &b, int k, int prec, bool strip)
{
	b.round(-k - prec);
	int top = b.digits() + k;	// digits before the point
	if (strip)
		while (prec > 0 && !b.digit(-k - prec))
			--prec;
	size_t np = ::length(pre);
	bool point = prec > 0 || (sp.flags & alt);
	size_t n = np + static_cast<size_t>(top > 0 ? top : 1) + point + static_cast<size_t>(prec);
	open(o, sp, pre, np, n);
	if (top > 0)
		run(o, b, top - 1 - k, -k);
	else
		emit(o, "0", 1);
	if (point)
		emit(o, ".", 1);
	run(o, b, -k - 1, -k - prec);
	close(o, sp, n);
}

// N * 10^k as d.ddde+XX with prec digits after the point; N is rounded.
void exponent(sink &o, const form &sp, const char *pre, big &b, int k, int prec, bool strip)
{
	int top = b.digits();
	int x = top ? top - 1 + k : 0;
	if (strip)
		while (prec > 0 && !b.digit(top - 1 - prec))
			--prec;
	char e[8], *q = power(e + sizeof e, x, sp.flags & upper ? 'E' : 'e', 2);
	size_t ne = static_cast<size_t>(e + sizeof e - q);
	size_t np = ::length(pre);
	bool point = prec > 0 || (sp.flags & alt);
	size_t n = np + 1 + point + static_cast<size_t>(prec) + ne;
	open(o, sp, pre, np, n);
	run(o, b, top ? top - 1 : 0, top ? top - 1 : 0);
	if (point)
		emit(o, ".", 1);
	run(o, b, top - 2, top - 1 - prec);
	emit(o, q, ne);
	close(o, sp, n);
}

// x * 2^e * 10^p (e negative) rounded half to even to an integer, into x,
// where 64 bits hold x * 5^p; false, x as it was, where they do not.
bool quick(u64 &x, int e, int p)
{
	u64 y = x;
	for (int i = 0; i < p; ++i)
		if (__builtin_mul_overflow(y, 5u, &y))
			return false;
	int sh = -(e + p);
	if (sh <= 0) {
		if (sh <= -64 || (sh < 0 && y >> (64 + sh)))
			return false;
		x = y << -sh;
		return true;
	}
	if (sh >= 64)
		return false;
	u64 q = y >> sh, rest = y & ((1ull << sh) - 1), half = 1ull << (sh - 1);
	x = q + (rest > half || (rest == half && (q & 1)));
	return true;
}

} // namespace

void decimal(sink &o, const form &sp, const fp &v)
{
	const char *pre = sign(sp, v.neg);
	big b;
	b.n = 0;
	// Odd m: an integer value needs no powers of 5.
	u32 m[4] = {v.m[0], v.m[1], v.m[2], v.m[3]};
	int e = v.exp;
	if (!(m[0] | m[1] | m[2] | m[3]))
		e = 0;
	while (e < 0 && !(m[0] & 1)) {
		int z = m[0] ? __builtin_ctz(m[0]) : 31;
		z = z < -e ? z : -e;
		for (int i = 0; i < 4; ++i)
			m[i] = m[i] >> z | (i < 3 ? m[i + 1] << (32 - z) : 0);
		e += z;
	}
	int w = 3;
	while (w >= 0 && !m[w])
		--w;
	int prec = sp.prec < 0 ? 6 : sp.prec;
	char c = static_cast<char>(sp.conv | 32);
	if (w < 2) {
		// 64 bits or fewer, the common case, straight into limbs; for %f
		// rounded there already where 64 bits hold it.
		u64 x = m[0] | static_cast<u64>(m[1]) << 32;
		bool done = c == 'f' && e < 0 && quick(x, e, prec);
		for (; x; x /= base)
			b.d[b.n++] = static_cast<u32>(x % base);
		if (done) {
			fixed(o, sp, pre, b, -prec, prec, false);
			return;
		}
		w = -1;
	}
	for (; w >= 0; --w) {
		// N * 2^32 + m[w], as two halves so that each factor fits.
		b.mul(1u << 16, m[w] >> 16);
		b.mul(1u << 16, m[w] & 0xffff);
	}
	int k = 0;
	for (int s; e > 0; e -= s) {
		s = e < 31 ? e : 31;
		b.mul(1u << s, 0);
	}
	for (k = e < 0 ? e : 0; e < 0;) {
		u32 f = 1;
		for (int j = 0; j < 13 && e < 0; ++j, ++e)
			f *= 5;
		b.mul(f, 0);
	}
	if (c == 'f') {
		fixed(o, sp, pre, b, k, prec, false);
		return;
	}
	if (c == 'g')
		prec = prec ? prec - 1 : 0;
	int top = b.digits();
	b.round(top - 1 - prec);
	if (c == 'e') {
		exponent(o, sp, pre, b, k, prec, false);
		return;
	}
	top = b.digits();
	int x = top ? top - 1 + k : 0;
	bool strip = !(sp.flags & alt);
	if (x <= prec && x >= -4)
		fixed(o, sp, pre, b, k, prec - x, strip);
	else
		exponent(o, sp, pre, b, k, prec, strip);
}

} // namespace __console_printf
