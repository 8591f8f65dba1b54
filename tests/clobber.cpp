// SPDX-License-Identifier: MIT
// Values held in registers across a system call must come out of it whole.
// Built against a layer that writes over every register the kernel may
// clobber (CONSOLE_SYS_TRASH), a register missing from the layer's clobber
// list holds one of these values and shows as a mismatch: exit status 1. So
// does an argument register that the kernel may change and the layer takes
// as read only: it still holds the buffer's address, which is read back.
// call6's arguments each show in what the kernel makes of them.
#include "map.hpp"

#if __has_include(<asm/unistd.h>)
#include <asm/unistd.h>
#endif

namespace {

// volatile: read once before the call, again after, never recomputed.
volatile long in[24] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
			23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};
const char *volatile text = "";

constexpr long k = 1 << 16;	// a whole number of pages on every ABI
constexpr long einval = -22;

bool mapped(long r)
{
	return static_cast<unsigned long>(r) < -4095ul && (r & 4095) == 0;
}

// mmap's length and protection show in the bytes written (or a fault),
// its offset, where nr_mmap takes bytes, in the refusal of one that is not
// page-aligned; mremap's new address and flags in where the bytes end up,
// its new length in the bytes written there; madvise's in the bytes it
// drops (MADV_DONTNEED: private anonymous pages read back zero);
// getrandom's in the count; and a refusal is -errno.
[[gnu::always_inline]] inline bool six()
{
	using namespace console::sys;
	long m = console::map(0, 2 * k, 3, 2 | map_anonymous, -1, 0);
	if (!mapped(m))
		return false;
	volatile char *p = reinterpret_cast<volatile char *>(m);
	p[0] = 1;
	p[2 * k - 1] = 2;
	bool ok = call6(nr_mremap, m, k, k, 3 /* MAYMOVE | FIXED */, m + k, 0) == m + k;
	ok &= p[k] == 1;
	long g = call6(nr_mremap, m + k, k, 4 * k, 1 /* MAYMOVE */, 0, 0);
	ok &= mapped(g);
	if (mapped(g)) {
		volatile char *q = reinterpret_cast<volatile char *>(g);
		q[4 * k - 1] = 3;
		ok &= q[0] == 1 && q[4 * k - 1] == 3;
		ok &= call6(nr_madvise, g, k, madv_dontneed, 0, 0, 0) == 0;
		ok &= q[0] == 0 && q[4 * k - 1] == 3;
		ok &= call6(nr_munmap, g + 1, k, 0, 0, 0, 0) == einval;
		ok &= call6(nr_munmap, g, 4 * k, 0, 0, 0, 0) == 0;
	}
	ok &= console::map(0, k, 3, 2 | map_anonymous, -1, 1) == einval;
	unsigned char r[16] = {};
	ok &= call6(nr_getrandom, reinterpret_cast<long>(r), 16, 4 /* INSECURE */, 0, 0, 0) == 16;
	unsigned char any = 0;
	for (unsigned char c : r)
		any |= c;
	ok &= any;
#ifdef __NR_futex
	// The sixth argument again, for where nr_mmap is mmap2, whose offset an
	// anonymous map ignores: FUTEX_CMP_REQUEUE's val3 must match the word.
	// Wherever the ABI's headers name futex.
	static int word = 5;
	long w = reinterpret_cast<long>(&word);
	ok &= call6(__NR_futex, w, 4 | 128 /* CMP_REQUEUE, PRIVATE */, 0, 0, w, 5) == 0;
	ok &= call6(__NR_futex, w, 4 | 128, 0, 0, w, 6) < 0;
#endif
	return ok;
}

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
	ok &= six();
	CONSOLE_SAME(0) CONSOLE_SAME(1) CONSOLE_SAME(2) CONSOLE_SAME(3) CONSOLE_SAME(4)
	CONSOLE_SAME(5) CONSOLE_SAME(6) CONSOLE_SAME(7) CONSOLE_SAME(8) CONSOLE_SAME(9)
	CONSOLE_SAME(10) CONSOLE_SAME(11) CONSOLE_SAME(12) CONSOLE_SAME(13) CONSOLE_SAME(14)
	CONSOLE_SAME(15) CONSOLE_SAME(16) CONSOLE_SAME(17) CONSOLE_SAME(18) CONSOLE_SAME(19)
	CONSOLE_SAME(20) CONSOLE_SAME(21) CONSOLE_SAME(22) CONSOLE_SAME(23)
	return ok ? 0 : 1;
}
