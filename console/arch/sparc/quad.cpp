// SPDX-License-Identifier: MIT
// SPARC V9's quad-precision helpers, which the ABI leaves to the C library
// (glibc's soft-fp) and compiled code calls for long double: comparisons
// and conversions from and to integers, on the IEEE binary128 bits. No
// arithmetic: _Qp_add and the rest are not here.
#include "support/binary128.hpp"

using namespace __console;

namespace {

u128 bits(const long double *p)
{
	u128 b;
	__builtin_memcpy(&b, p, sizeof b);
	return b;
}

int order(const long double *a, const long double *b)
{
	return quad_order(bits(a), bits(b));
}

void from(long double *c, bool negative, u64 m)
{
	u128 b = quad_from(negative, m);
	__builtin_memcpy(c, &b, sizeof b);
}

// a truncated toward zero, the nearest limit where it is out of range or NaN.
long long to_signed(const long double *a, int bits)
{
	bool negative, big;
	u64 max = (u64(1) << (bits - 1)) - 1;
	u64 m = quad_to(::bits(a), bits - 1, &negative, &big);
	if (big)
		return negative ? -static_cast<long long>(max) - 1 : static_cast<long long>(max);
	return negative ? -static_cast<long long>(m) : static_cast<long long>(m);
}

u64 to_unsigned(const long double *a, int bits)
{
	bool negative, big;
	u64 m = quad_to(::bits(a), bits, &negative, &big);
	if (negative)
		return 0;
	return big ? (bits == 64 ? ~u64(0) : (u64(1) << bits) - 1) : m;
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
	from(c, a < 0, a < 0 ? 0 - static_cast<u64>(a) : static_cast<u64>(a));
}
void _Qp_xtoq(long double *c, long a)
{
	from(c, a < 0, a < 0 ? 0 - static_cast<u64>(a) : static_cast<u64>(a));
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
