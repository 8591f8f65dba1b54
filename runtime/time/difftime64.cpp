// SPDX-License-Identifier: MIT
// _TIME_BITS=64's difftime on a 32-bit time_t's ABI, as difftime.
#include "double.hpp"
#include "time.hpp"

#ifdef CONSOLE_TIME64
extern "C" double __difftime64(long long a, long long b)
{
	using u64 = unsigned long long;
	u64 d = static_cast<u64>(a) - static_cast<u64>(b);
	return a >= b ? __console::to_double(d, false) : __console::to_double(0 - d, true);
}
#endif
