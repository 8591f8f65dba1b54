// SPDX-License-Identifier: MIT
// Values held in registers across a system call must come out of it whole.
// Built against a layer that writes over every register the kernel may
// clobber (CONSOLE_SYS_TRASH), a register missing from the layer's clobber
// list holds one of these values and shows as a mismatch: exit status 1. So
// does an argument register that the kernel may change and the layer takes
// as read only: it still holds the buffer's address, which is read back.
#include "sys.hpp"

namespace {

// volatile: read once before the call, again after, never recomputed.
volatile long in[24] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
			23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};
const char *volatile text = "";

} // namespace

#define CONSOLE_HOLD(n) long x##n = in[n];
#define CONSOLE_SAME(n) ok &= x##n == in[n];

int main()
{
	CONSOLE_HOLD(0) CONSOLE_HOLD(1) CONSOLE_HOLD(2) CONSOLE_HOLD(3) CONSOLE_HOLD(4)
	CONSOLE_HOLD(5) CONSOLE_HOLD(6) CONSOLE_HOLD(7) CONSOLE_HOLD(8) CONSOLE_HOLD(9)
	CONSOLE_HOLD(10) CONSOLE_HOLD(11) CONSOLE_HOLD(12) CONSOLE_HOLD(13) CONSOLE_HOLD(14)
	CONSOLE_HOLD(15) CONSOLE_HOLD(16) CONSOLE_HOLD(17) CONSOLE_HOLD(18) CONSOLE_HOLD(19)
	CONSOLE_HOLD(20) CONSOLE_HOLD(21) CONSOLE_HOLD(22) CONSOLE_HOLD(23)
	long p = reinterpret_cast<long>(text);
	long r = console::sys::call3(console::sys::nr_write, 1, p, 0);
	bool ok = r == 0;
	ok &= p == reinterpret_cast<long>(text);
	CONSOLE_SAME(0) CONSOLE_SAME(1) CONSOLE_SAME(2) CONSOLE_SAME(3) CONSOLE_SAME(4)
	CONSOLE_SAME(5) CONSOLE_SAME(6) CONSOLE_SAME(7) CONSOLE_SAME(8) CONSOLE_SAME(9)
	CONSOLE_SAME(10) CONSOLE_SAME(11) CONSOLE_SAME(12) CONSOLE_SAME(13) CONSOLE_SAME(14)
	CONSOLE_SAME(15) CONSOLE_SAME(16) CONSOLE_SAME(17) CONSOLE_SAME(18) CONSOLE_SAME(19)
	CONSOLE_SAME(20) CONSOLE_SAME(21) CONSOLE_SAME(22) CONSOLE_SAME(23)
	return ok ? 0 : 1;
}
