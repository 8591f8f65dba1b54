// SPDX-License-Identifier: MIT
#include "time.hpp"

// The difference exact before it is rounded once, as glibc's.
extern "C" double difftime(__console::time_t a, __console::time_t b)
{
	using u64 = unsigned long long;
	u64 d = static_cast<u64>(a) - static_cast<u64>(b);
	if (a >= b && d < (u64(1) << 63))
		return static_cast<double>(d);
	if (a < b && 0 - d < (u64(1) << 63))
		return -static_cast<double>(0 - d);
	return static_cast<double>(a) - static_cast<double>(b);
}
