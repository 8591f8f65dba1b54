// SPDX-License-Identifier: MIT
// The processor's vector units and string instructions, from CPUID once.
#include "x86.hpp"

size_t __console_x86_rep = ~size_t(0);

namespace {

unsigned known;	// the bits, and 0x100 once they are

void cpuid(unsigned leaf, unsigned r[4])
{
	asm("cpuid" : "=a"(r[0]), "=b"(r[1]), "=c"(r[2]), "=d"(r[3]) : "a"(leaf), "c"(0));
}

} // namespace

unsigned __console_x86_cpu()
{
	if (known)
		return known & 0xff;
	unsigned r[4], f = 0;
	cpuid(0, r);
	unsigned top = r[0];
	cpuid(1, r);
	if (r[3] & 1u << 26)
		f |= 1;
	// AVX's registers are usable where the system saves them (XCR0's SSE
	// and AVX state), which OSXSAVE says XGETBV can tell.
	// AVX-512's too, with its mask registers and the upper halves and
	// upper sixteen of its vector registers.
	bool ymm = false, zmm = false;
	if ((r[2] & 1u << 27) && (r[2] & 1u << 28)) {
		unsigned lo, hi;
		asm("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));
		ymm = (lo & 6) == 6;
		zmm = (lo & 0xe6) == 0xe6;
	}
	if (top >= 7) {
		cpuid(7, r);
		if (ymm && (r[1] & 1u << 5))
			f |= 2;
		if (r[1] & 1u << 9)
			f |= 4;
		if (r[3] & 1u << 4)
			f |= 8;
		// F and BW.
		if (zmm && (r[1] & 1u << 16) && (r[1] & 1u << 30))
			f |= 16;
	}
	// As glibc does: rep movsb for copies from 2 KiB on where it is fast.
	if (f & 4)
		__console_x86_rep = 2048;
	known = f | 0x100;
	return f;
}
