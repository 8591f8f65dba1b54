// SPDX-License-Identifier: MIT
#include "console.hpp"

namespace console {

// v / 10 as a multiply by 2^35 / 10 rounded up, exact for every 32-bit v:
// 32-bit ARM has no divide instruction, and at -Os the compiler would call
// libgcc for one, which a program without a C library does not link.
static std::uint32_t div10(std::uint32_t v)
{
	return static_cast<std::uint32_t>(v * 0xCCCCCCCDull >> 35);
}

// Fills d from the end with one zero-terminated text per digit; the count.
static int divideLoop(std::uint32_t v, char (&d)[10][2])
{
	int n = 0;
	do {
		std::uint32_t q = div10(v);
		++n;
		d[10 - n][0] = static_cast<char>('0' + (v - 10 * q));
		d[10 - n][1] = 0;
		v = q;
	} while (v);
	return n;
}

static void printLoop(const char (&d)[10][2], int n)
{
	for (int i = 10 - n; i < 10; ++i)
		sprint(d[i]);
}

void iprint(std::uint32_t v) noexcept
{
	char d[10][2];
	printLoop(d, divideLoop(v, d));
}

void iprintLF(std::uint32_t v) noexcept
{
	iprint(v);
	sprint("\n");
}

std::uint32_t atoi(const char *s) noexcept
{
	std::uint32_t v = 0;
	// multiplyLoop: any byte outside '0'..'9', the zero byte too, is finished.
	for (std::uint32_t d; (d = static_cast<unsigned char>(*s) - 0x30u) < 10; ++s)
		v = v * 10 + d;		// wraps modulo 2^32 by contract
	return v;
}

} // namespace console
