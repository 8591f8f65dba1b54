// SPDX-License-Identifier: MIT
// The difference exact before it is rounded once, as glibc's: any two
// time_t values are less than 2^64 apart.
#include "double.hpp"
#include "time.hpp"

extern "C" double difftime(__console::time_t a, __console::time_t b)
{
	using u64 = unsigned long long;
	u64 d = static_cast<u64>(a) - static_cast<u64>(b);
	return a >= b ? __console::to_double(d, false) : __console::to_double(0 - d, true);
}
