// SPDX-License-Identifier: MIT
// An IEEE binary128 value taken apart from its halves: long double's where
// it is that format, and ppc64le's other long double (__ieee128).
#pragma once
#include "format.hpp"

namespace __console_printf {
namespace {

inline fp split_binary128(u64 hi, u64 lo)
{
	int e = static_cast<int>(hi >> 48 & 0x7fff);
	u64 f = hi & ((1ull << 48) - 1);
	fp x{{static_cast<u32>(lo), static_cast<u32>(lo >> 32), static_cast<u32>(f), static_cast<u32>(f >> 32)},
		-16494, 113, finite, static_cast<bool>(hi >> 63), 1};
	if (e == 0x7fff) {
		x.k = f || lo ? nan : infinite;
	} else if (e) {
		x.m[3] |= 1u << 16;
		x.exp = e - 16495;
	}
	return x;
}

} // namespace
} // namespace __console_printf
