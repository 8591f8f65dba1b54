// SPDX-License-Identifier: MIT
#include "double.hpp"
#include "time.hpp"

// The difference exact before it is rounded once, as glibc's.
extern "C" double difftime(__console::time_t a, __console::time_t b)
{
	using u64 = unsigned long long;
	u64 d = static_cast<u64>(a) - static_cast<u64>(b);
	if (a >= b && d < (u64(1) << 63))
		return __console::to_double(d, false);
	if (a < b && 0 - d < (u64(1) << 63))
		return __console::to_double(0 - d, true);
	// Only a 64-bit time_t's values are as far apart: each exact, then
	// their difference.
	if constexpr (sizeof(__console::time_t) == 8) {
		double x = a < 0 ? __console::to_double(0 - static_cast<u64>(a), true) : __console::to_double(static_cast<u64>(a), false);
		double y = b < 0 ? __console::to_double(0 - static_cast<u64>(b), true) : __console::to_double(static_cast<u64>(b), false);
		return x - y;
	}
	return 0;
}
