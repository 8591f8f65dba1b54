// SPDX-License-Identifier: MIT
// SPARC V9's quad-precision helpers, which the ABI leaves to the C library
// (glibc's soft-fp) and compiled code calls for long double: comparisons
// and conversions from and to integers, on the IEEE binary128 bits. No
// arithmetic: _Qp_add and the rest are not here.
namespace {

using u128 = unsigned __int128;
using uint64_t = unsigned long;
using int64_t = long;

struct quad {
	bool sign, nan;
	u128 mag;	// the bits but the sign: orders as the magnitude does
};

quad unpack(const long double *p)
{
	u128 bits;
	__builtin_memcpy(&bits, p, sizeof bits);
	u128 mag = bits & ~(u128(1) << 127);
	return {bits >> 127 != 0, mag > u128(0x7fff) << 112, mag};
}

// -1, 0 or 1 as a is below, equal to or above b; 2 where either is a NaN.
int order(const long double *a, const long double *b)
{
	quad x = unpack(a), y = unpack(b);
	if (x.nan || y.nan)
		return 2;
	if (!x.mag && !y.mag)
		return 0;
	if (x.sign != y.sign)
		return x.sign ? -1 : 1;
	int o = x.mag < y.mag ? -1 : x.mag > y.mag;
	return x.sign ? -o : o;
}

void from(long double *c, bool negative, uint64_t m)
{
	u128 bits = 0;
	if (m) {
		int p = 63 - __builtin_clzll(m);
		bits = u128(16383 + p) << 112 | (u128(m) ^ u128(1) << p) << (112 - p);
	}
	bits |= u128(negative) << 127;
	__builtin_memcpy(c, &bits, sizeof bits);
}

// The magnitude of a truncated toward zero, or max where it is out of
// range or NaN.
uint64_t to(const long double *a, int bits, uint64_t max, bool *negative)
{
	quad x = unpack(a);
	*negative = x.sign;
	int e = static_cast<int>(x.mag >> 112) - 16383;
	if (e < 0)
		return 0;
	if (x.nan || e >= bits)
		return max;
	u128 m = (x.mag & ((u128(1) << 112) - 1)) | u128(1) << 112;
	return static_cast<uint64_t>(m >> (112 - e));
}

int64_t to_signed(const long double *a, int bits)
{
	bool negative;
	uint64_t max = (uint64_t(1) << (bits - 1)) - 1;
	uint64_t m = to(a, bits - 1, max + 1, &negative);
	if (m > max)
		return negative ? -static_cast<int64_t>(max) - 1 : static_cast<int64_t>(max);
	return negative ? -static_cast<int64_t>(m) : static_cast<int64_t>(m);
}

uint64_t to_unsigned(const long double *a, int bits)
{
	bool negative;
	uint64_t max = bits == 64 ? ~uint64_t(0) : (uint64_t(1) << bits) - 1;
	uint64_t m = to(a, bits, max, &negative);
	return negative ? 0 : m;
}

} // namespace

extern "C" {
// The condition codes of an fcmpq: 0 equal, 1 less, 2 greater, 3 unordered.
int _Qp_cmp(const long double *a, const long double *b)
{
	int o = order(a, b);
	return o == 2 ? 3 : o < 0 ? 1 : o > 0 ? 2 : 0;
}
int _Qp_cmpe(const long double *a, const long double *b)
{
	return _Qp_cmp(a, b);
}
int _Qp_feq(const long double *a, const long double *b)
{
	return order(a, b) == 0;
}
int _Qp_fne(const long double *a, const long double *b)
{
	return order(a, b) != 0;
}
int _Qp_flt(const long double *a, const long double *b)
{
	return order(a, b) == -1;
}
int _Qp_fle(const long double *a, const long double *b)
{
	int o = order(a, b);
	return o == -1 || o == 0;
}
int _Qp_fgt(const long double *a, const long double *b)
{
	return order(a, b) == 1;
}
int _Qp_fge(const long double *a, const long double *b)
{
	int o = order(a, b);
	return o == 1 || o == 0;
}
void _Qp_itoq(long double *c, int a)
{
	from(c, a < 0, a < 0 ? 0 - static_cast<uint64_t>(a) : static_cast<uint64_t>(a));
}
void _Qp_xtoq(long double *c, long a)
{
	from(c, a < 0, a < 0 ? 0 - static_cast<uint64_t>(a) : static_cast<uint64_t>(a));
}
void _Qp_uitoq(long double *c, unsigned a)
{
	from(c, false, a);
}
void _Qp_uxtoq(long double *c, unsigned long a)
{
	from(c, false, a);
}
int _Qp_qtoi(const long double *a)
{
	return static_cast<int>(to_signed(a, 32));
}
long _Qp_qtox(const long double *a)
{
	return static_cast<long>(to_signed(a, 64));
}
unsigned _Qp_qtoui(const long double *a)
{
	return static_cast<unsigned>(to_unsigned(a, 32));
}
unsigned long _Qp_qtoux(const long double *a)
{
	return to_unsigned(a, 64);
}
}
