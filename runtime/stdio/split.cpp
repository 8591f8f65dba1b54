// SPDX-License-Identifier: MIT
#include "format.hpp"

namespace __console_printf {

// A double's sign, class, and value as an integer times a power of two.
fp split(double v)
{
	u64 b;
	__builtin_memcpy(&b, &v, sizeof b);
	int e = static_cast<int>(b >> 52 & 0x7ff);
	u64 f = b & ((1ull << 52) - 1);
	fp x{{static_cast<u32>(f), static_cast<u32>(f >> 32), 0, 0}, -1074, 53,
		finite, static_cast<bool>(b >> 63), 1};
	if (e == 0x7ff) {
		x.k = f ? nan : infinite;
	} else if (e) {
		x.m[1] |= 1u << 20;
		x.exp = e - 1075;
	}
	return x;
}

} // namespace __console_printf
