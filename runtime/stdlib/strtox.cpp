// SPDX-License-Identifier: MIT
// The strtod family's reading and rounding: exact, on integers alone. The
// decimal digits, as many as can decide a rounding and a sticky bit for the
// rest, make an integer d and the constant d * 10^e: d * 5^e * 2^e, or for
// e below 0 the quotient of d and 5^-e to a few bits past the precision,
// rounded to nearest even with what is left over as the sticky bit.
#include "float.hpp"
#include "strto.hpp"

namespace {

// An unsigned integer of up to 1240 32-bit words, least first: room for
// 5^16600 with 120 bits more, the most that any format needs.
struct big {
	int n;
	u32 w[1240];
};

void mul_add(big &a, u32 m, u32 add)
{
	u64 carry = add;
	for (int i = 0; i < a.n; ++i) {
		carry += static_cast<u64>(a.w[i]) * m;
		a.w[i] = static_cast<u32>(carry);
		carry >>= 32;
	}
	if (carry)
		a.w[a.n++] = static_cast<u32>(carry);
}

void mul_pow5(big &a, int e)
{
	for (; e >= 13; e -= 13)
		mul_add(a, 1220703125u, 0);
	u32 m = 1;
	while (e--)
		m *= 5;
	mul_add(a, m, 0);
}

int bit_length(const big &a)
{
	return a.n ? 32 * a.n - __builtin_clz(a.w[a.n - 1]) : 0;
}

bool bit(const big &a, int i)
{
	return i >= 0 && i / 32 < a.n && (a.w[i / 32] >> (i % 32) & 1);
}

// Whether any bit below bit i is set.
bool any_below(const big &a, int i)
{
	if (i <= 0)
		return false;
	int full = i / 32 < a.n ? i / 32 : a.n;
	for (int k = 0; k < full; ++k)
		if (a.w[k])
			return true;
	return full < a.n && i % 32 && (a.w[full] & ((1u << (i % 32)) - 1));
}

void shift_left(big &a, int k)
{
	int words = k / 32, bits = k % 32;
	if (!a.n)
		return;
	a.w[a.n + words] = 0;
	for (int i = a.n - 1; i >= 0; --i) {
		a.w[i + words + 1] |= bits ? a.w[i] >> (32 - bits) : 0;
		a.w[i + words] = a.w[i] << bits;
	}
	for (int i = 0; i < words; ++i)
		a.w[i] = 0;
	a.n += words + 1;
	while (a.n && !a.w[a.n - 1])
		--a.n;
}

void shift_right1(big &a)
{
	for (int i = 0; i < a.n; ++i)
		a.w[i] = a.w[i] >> 1 | (i + 1 < a.n ? a.w[i + 1] << 31 : 0);
	while (a.n && !a.w[a.n - 1])
		--a.n;
}

bool less(const big &a, const big &b)
{
	if (a.n != b.n)
		return a.n < b.n;
	for (int i = a.n - 1; i >= 0; --i)
		if (a.w[i] != b.w[i])
			return a.w[i] < b.w[i];
	return false;
}

void subtract(big &a, const big &b)
{
	u64 borrow = 0;
	for (int i = 0; i < a.n; ++i) {
		u64 d = static_cast<u64>(a.w[i]) - (i < b.n ? b.w[i] : 0) - borrow;
		a.w[i] = static_cast<u32>(d);
		borrow = d >> 63;
	}
	while (a.n && !a.w[a.n - 1])
		--a.n;
}

// a / b, bit by bit, for a quotient below 2^(k+1) where k is their bit
// lengths' difference: the quotient in q, the remainder left in a.
void divide(big &a, big &b, big &q)
{
	int k = bit_length(a) - bit_length(b);
	q.n = 0;
	if (k < 0)
		return;
	shift_left(b, k);
	q.n = k / 32 + 1;
	for (int i = 0; i < q.n; ++i)
		q.w[i] = 0;
	for (int i = k; i >= 0; --i) {
		if (!less(a, b)) {
			subtract(a, b);
			q.w[i / 32] |= 1u << (i % 32);
		}
		shift_right1(b);
	}
	while (q.n && !q.w[q.n - 1])
		--q.n;
}

// Where the tininess of a result that rounds up to the least normal number
// is judged after rounding, as glibc judges it there.
#if defined __x86_64__ || defined __i386__ || defined __aarch64__ || defined __arm__ || defined __mips__ || \
	defined __riscv || defined __sh__ || defined __alpha__ || defined __loongarch__
constexpr bool tiny_after_rounding = true;
#else
constexpr bool tiny_after_rounding = false;
#endif

// n * 2^b, and a little more where sticky, to nearest even in f.
void round(const big &n, int b, bool sticky, const __console_float_format &f, __console_float *v)
{
	int len = bit_length(n), top = len - 1 + b;
	int quantum = top - f.bits + 1 < f.emin - f.bits + 1 ? f.emin - f.bits + 1 : top - f.bits + 1;
	int drop = quantum - b, keep = len - drop;
	u64 hi = 0, lo = 0;
	for (int i = 0; i < keep; ++i)
		if (bit(n, drop + i)) {
			if (i < 64)
				lo |= 1ull << i;
			else
				hi |= 1ull << (i - 64);
		}
	bool half = bit(n, drop - 1), rest = sticky || any_below(n, drop - 1);
	if (half && (rest || (lo & 1)) && !++lo)
		++hi;
	bool tiny = top < f.emin;
	if (tiny && tiny_after_rounding && top == f.emin - 1) {
		tiny = false;
		for (int i = 0; i <= f.bits; ++i)
			tiny |= !bit(n, len - 1 - i);
	}
	// A carry out of the precision: one bit less, the exponent one more.
	if (f.bits >= 64 ? hi >> (f.bits - 64) : (lo >> f.bits) & 1) {
		lo = lo >> 1 | hi << 63;
		hi >>= 1;
		++quantum;
	}
	int msb = hi ? 127 - __builtin_clzll(hi) : lo ? 63 - __builtin_clzll(lo) : -1;
	v->range = tiny && (half || rest);
	if (msb < 0) {
		v->kind = __console_float::zero;
	} else if (msb + quantum > f.emax) {
		v->kind = __console_float::inf;
		v->range = true;
	} else {
		v->kind = __console_float::finite;
		v->hi = hi, v->lo = lo, v->exp = quantum;
	}
}

bool is_digit(char c)
{
	return c >= '0' && c <= '9';
}

int hex_digit(char c)
{
	if (is_digit(c))
		return c - '0';
	c = static_cast<char>(c | 0x20);
	return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Whether s begins with word (lower case), in any case.
bool word(const char *s, const char *word)
{
	for (; *word; ++s, ++word)
		if ((*s | 0x20) != *word)
			return false;
	return true;
}

// An exponent after e or p, saturated far past any format's range: its end,
// or s where there is none.
const char *exponent(const char *s, int *e)
{
	const char *p = s + 1;
	bool minus = *p == '-';
	if (*p == '-' || *p == '+')
		++p;
	if (!is_digit(*p))
		return s;
	int x = 0;
	for (; is_digit(*p); ++p)
		x = x < 1000000 ? x * 10 + (*p - '0') : x;
	*e = minus ? -x : x;
	return p;
}

// Hex digits after "0x": at most 30 significant ones kept, the rest sticky.
const char *hex(const char *p, const __console_float_format &f, __console_float *v, big &n)
{
	int b = 0, kept = 0;
	bool any = false, sticky = false, point = false;
	for (;; ++p) {
		int d = hex_digit(*p);
		if (*p == '.' && !point) {
			point = true;
			continue;
		}
		if (d < 0)
			break;
		any = true;
		if (kept < 30) {
			if (d || kept) {
				mul_add(n, 16, static_cast<u32>(d));
				++kept;
			}
			b -= point ? 4 : 0;
		} else {
			sticky |= d != 0;
			b += point ? 0 : 4;
		}
	}
	if (!any)
		return nullptr;
	int e = 0;
	if ((*p | 0x20) == 'p')
		p = exponent(p, &e);
	if (!n.n)
		v->kind = __console_float::zero;
	else
		round(n, b + e, sticky, f, v);
	return p;
}

// "nan" and what may follow it: the payload of a (chars) that strtoull reads
// whole.
const char *nan(const char *p, __console_float *v)
{
	v->kind = __console_float::nan;
	const char *q = p + 3;
	if (*q != '(')
		return q;
	const char *c = q + 1;
	while (is_digit(*c) || ((*c | 0x20) >= 'a' && (*c | 0x20) <= 'z') || *c == '_')
		++c;
	if (*c != ')')
		return q;
	char *end;
	unsigned long long m;
	// strtoull's ERANGE stays, as it does in glibc.
	v->range = __console_strto(q + 1, &end, 0, &m) & strto::overflow;
	if (end == c) {
		v->has_payload = true;
		v->payload = m;
	}
	return c + 1;
}

} // namespace

char *__console_strtox(const char *s, const __console_float_format *fp, __console_float *v)
{
	const __console_float_format &f = *fp;
	*v = {};
	const char *p = s;
	while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
		++p;
	if (*p == '-' || *p == '+')
		v->negative = *p++ == '-';
	if (word(p, "inf")) {
		v->kind = __console_float::inf;
		return const_cast<char *>(p + (word(p, "infinity") ? 8 : 3));
	}
	if (word(p, "nan"))
		return const_cast<char *>(nan(p, v));
	big n;
	n.n = 0;
	if (p[0] == '0' && (p[1] | 0x20) == 'x') {
		const char *q = hex(p + 2, f, v, n);
		return const_cast<char *>(q ? q : p + 1);
	}
	// d's digits, nine at a time; e counts the places that the point is off.
	int e = 0, kept = 0, lead = 0;
	u32 acc = 0, acc_n = 0;
	bool any = false, sticky = false, point = false;
	for (;; ++p) {
		if (*p == '.' && !point) {
			point = true;
			continue;
		}
		if (!is_digit(*p))
			break;
		any = true;
		int d = *p - '0';
		if (!kept && !d) {
			e -= point;
			continue;
		}
		if (kept < f.digits) {
			acc = acc * 10 + static_cast<u32>(d);
			if (++acc_n == 9) {
				mul_add(n, 1000000000u, acc);
				acc = acc_n = 0;
			}
			++kept;
			e -= point;
		} else {
			sticky |= d != 0;
			e += !point;
		}
	}
	if (!any) {
		v->negative = false;
		return const_cast<char *>(s);
	}
	if (*p == 'e' || *p == 'E') {
		int x = 0;
		p = exponent(p, &x);
		e += x;
	}
	u32 scale = 1;
	for (u32 i = 0; i < acc_n; ++i)
		scale *= 10;
	mul_add(n, scale, acc);
	lead = kept - 1 + e;
	// Past the range by decimal places: 10^lead above 2^(emax+1), or
	// 10^(lead+1) below half the least subnormal.
	if (!kept) {
		v->kind = __console_float::zero;
	} else if (lead > (f.emax + 1) * 30103 / 100000 + 1) {
		v->kind = __console_float::inf;
		v->range = true;
	} else if (lead < -((f.bits - f.emin + 1) * 30103 / 100000) - 2) {
		v->kind = __console_float::zero;
		v->range = true;
	} else if (e >= 0) {
		mul_pow5(n, e);
		round(n, e, sticky, f, v);
	} else {
		big d, q;
		d.n = 1, d.w[0] = 1;
		mul_pow5(d, -e);
		// The quotient to bits + 4 bits: n or d shifted to make it so.
		int t = f.bits + 4 - (bit_length(n) - bit_length(d));
		if (t > 0)
			shift_left(n, t);
		else
			shift_left(d, -t);
		divide(n, d, q);
		round(q, -t + e, sticky || n.n, f, v);
	}
	return const_cast<char *>(p);
}
