// SPDX-License-Identifier: MIT
// The routines' cases, a table each, for the GoogleTest suite and for the
// freestanding runner of ABIs whose C++ runtime is missing or does not run.
#pragma once

#include <console/console.hpp>

namespace cases {

inline constexpr char prompt[] = "\xD0\x92\xD0\xB2\xD0\xB5\xD0\xB4\xD0\xB8\xD1\x82\xD0\xB5 "
				 "\xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xBA\xD1\x83: ";

inline constexpr struct { const char *text; std::size_t n; } slen[] = {
	{"", 0}, {prompt, 29}, {"\xF0\x9F\x99\x82!", 5}, {"ab\0cd", 2},
};

inline constexpr struct { std::uint32_t v; const char *text; } iprint[] = {
	{0, "0"}, {7, "7"}, {10, "10"}, {2147483648u, "2147483648"},
	{4294967295u, "4294967295"}, {1000000000u, "1000000000"},
};

inline constexpr struct { const char *text; std::uint32_t v; } atoi[] = {
	{"", 0}, {"007", 7}, {"123abc", 123}, {"12\n", 12},
	{" 12", 0}, {"+12", 0}, {"-12", 0}, {"\x80" "12", 0}, {"\xff", 0},
	{"9\xb9", 9}, {"1/2", 1}, {"1:2", 1},	// the bytes beside '0' and '9'
	{"4294967295", 4294967295u}, {"4294967296", 0}, {"4294967306", 10},
	{"99999999999", static_cast<std::uint32_t>(99999999999ull)},
};

// A failed read's -errno, where the kernel flags an error apart (MIPS a3,
// PowerPC cr0.SO, SPARC's carry, Alpha's a3): these two are the same on
// every Linux ABI.
inline constexpr long ebadf = 9, eisdir = 21;

} // namespace cases
