// SPDX-License-Identifier: MIT
// What the drand48 family shares: X = (a * X + c) mod 2^48, X in three
// 16-bit words, least significant first.
#pragma once

#include "double.hpp"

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
