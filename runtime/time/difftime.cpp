// SPDX-License-Identifier: MIT
#include "time.hpp"

namespace {

using u64 = unsigned long long;

// m as a double rounded once, in 32-bit halves that the processor converts
// itself: no 64-bit conversion helper where there is no libgcc.
double wide(u64 m)
{
	return static_cast<double>(static_cast<unsigned>(m >> 32)) * 4294967296.0 +
	       static_cast<double>(static_cast<unsigned>(m));
}

} // namespace

// The difference exact before it is rounded once, as glibc's.
extern "C" double difftime(__console::time_t a, __console::time_t b)
{
	u64 d = static_cast<u64>(a) - static_cast<u64>(b);
	if (a >= b && d < (u64(1) << 63))
		return wide(d);
	if (a < b && 0 - d < (u64(1) << 63))
		return -wide(0 - d);
	// Beyond 2^63 apart: each exact, then their difference.
	double x = a < 0 ? -wide(0 - static_cast<u64>(a)) : wide(static_cast<u64>(a));
	double y = b < 0 ? -wide(0 - static_cast<u64>(b)) : wide(static_cast<u64>(b));
	return x - y;
}
