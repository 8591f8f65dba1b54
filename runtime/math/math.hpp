// SPDX-License-Identifier: MIT
// What the maths functions share: their numbers' bits, and the errors
// reported as glibc reports them (math_errhandling is MATH_ERRNO |
// MATH_ERREXCEPT): errno, and the exception raised by an operation that
// raises it, so that the flag is the hardware's own where it has one.
#pragma once

namespace __console::math {

using u32 = unsigned;
using u64 = unsigned long long;

inline u64 bits(double x) { return __builtin_bit_cast(u64, x); }
inline u32 bits(float x) { return __builtin_bit_cast(u32, x); }
inline double dbl(u64 b) { return __builtin_bit_cast(double, b); }
inline float flt(u32 b) { return __builtin_bit_cast(float, b); }

// errno's values: the same on every Linux ABI.
constexpr int edom = 33, erange = 34;

}

extern "C" int *__errno_location();

namespace __console::math {

inline void set_errno(int e) { *__errno_location() = e; }

// Through a volatile, so that the compiler neither folds the operation
// nor drops it: the exception is the point.
template <class T> inline T force(T x)
{
	volatile T v = x;
	return v;
}

// Domain error: NaN, FE_INVALID and EDOM.
template <class T> inline T domain()
{
	set_errno(edom);
	T z = force(T(0));
	return z / z;
}

// Pole error: ±inf, FE_DIVBYZERO and ERANGE.
template <class T> inline T pole(bool negative)
{
	set_errno(erange);
	return (negative ? T(-1) : T(1)) / force(T(0));
}

// Overflow: ±inf, FE_OVERFLOW, FE_INEXACT and ERANGE.
template <class T> inline T overflow(bool negative)
{
	set_errno(erange);
	T big = force(static_cast<T>(sizeof(T) == 4 ? 0x1p100 : 0x1p1000));
	return (negative ? -big : big) * static_cast<T>(sizeof(T) == 4 ? 0x1p100 : 0x1p1000);
}

// Underflow to zero: ±0, FE_UNDERFLOW, FE_INEXACT and ERANGE.
template <class T> inline T underflow(bool negative)
{
	set_errno(erange);
	T tiny = force(static_cast<T>(sizeof(T) == 4 ? 0x1p-100 : 0x1p-1000));
	return (negative ? -tiny : tiny) * static_cast<T>(sizeof(T) == 4 ? 0x1p-100 : 0x1p-1000);
}

}
