// SPDX-License-Identifier: MIT
// What the drand48 family shares: X = (a * X + c) mod 2^48, X in three
// 16-bit words, least significant first.
#pragma once

extern "C" {
struct __console_rand48_state {
	unsigned short x[3], old[3];
	unsigned long long a;
	unsigned short c;
};
extern __console_rand48_state __console_rand48;
// x one step on; its new value.
unsigned long long __console_rand48_step(unsigned short *x);
}

namespace __console {

// v / 2^48, exactly, in halves that the processor converts itself: no
// 64-bit conversion helper is called where there is no libgcc.
inline double rand48_double(unsigned long long v)
{
	return (static_cast<double>(static_cast<unsigned>(v >> 24)) * 16777216.0 +
		static_cast<double>(static_cast<unsigned>(v & 0xffffff))) / 281474976710656.0;
}

} // namespace __console
