// SPDX-License-Identifier: MIT
// getrandom, getentropy and the arc4random family on the kernel's random
// bytes: the counts, the errors, arc4random_uniform's bounds. A line per
// check; the status counts the failures.
#include "../line.hpp"

using size_t = decltype(sizeof 0);
using ssize_t = decltype(static_cast<char *>(nullptr) - static_cast<char *>(nullptr));

extern "C" {
ssize_t getrandom(void *, size_t, unsigned);
int getentropy(void *, size_t);
unsigned arc4random();
void arc4random_buf(void *, size_t);
unsigned arc4random_uniform(unsigned);
int *__errno_location();
}

namespace {

using line::check;

// Not all zeros: 32 random bytes are, once in 2^256.
bool random_looking(const unsigned char *p, size_t n)
{
	unsigned char any = 0;
	for (size_t i = 0; i < n; ++i)
		any |= p[i];
	return any != 0;
}

unsigned char buf[512];

} // namespace

int main()
{
	check("getrandom, 0 bytes", getrandom(buf, 0, 0) == 0);
	check("getrandom, 300 bytes", getrandom(buf, 300, 0) == 300 && random_looking(buf, 300));
	*__errno_location() = 0;
	// errno was zeroed just before, so the 22 (EINVAL) must come from this call. Bit 0x100 is no
	// flag getrandom knows.
	check("getrandom, unknown flags: EINVAL", getrandom(buf, 16, 0x100) == -1 && *__errno_location() == 22);
	// The 300 random bytes from getrandom are still here; without clearing, getentropy could write
	// nothing and its check would pass.
	for (unsigned char &c : buf)
		c = 0;
	// Only the last 32 of the 256 bytes are looked at, so a fill that stops short leaves zeros and
	// fails.
	check("getentropy, 256 bytes", getentropy(buf, 256) == 0 && random_looking(buf + 224, 32));
	*__errno_location() = 0;
	check("getentropy, 257 bytes: EIO", getentropy(buf, 257) == -1 && *__errno_location() == 5);
	for (unsigned char &c : buf)
		c = 0;
	arc4random_buf(buf, 333);
	// 301 + 32 = 333: the tail of an odd length, again over a cleared buffer.
	check("arc4random_buf", random_looking(buf + 301, 32));
	unsigned any = 0;
	for (int i = 0; i < 8; ++i)
		any |= arc4random();
	check("arc4random", any != 0);
	// Bounds 0 and 1 stand apart from the loop below: both must give 0, and no unsigned value is
	// below 0.
	bool bounded = arc4random_uniform(0) == 0 && arc4random_uniform(1) == 0;
	const unsigned bounds[] = {2, 3, 7, 1000, 0x80000000u, 0x80000001u, 0xffffffffu};
	for (unsigned b : bounds)
		for (int i = 0; i < 200; ++i)
			bounded = bounded && arc4random_uniform(b) < b;
	check("arc4random_uniform, below its bound", bounded);
	// Each result is an index, so it has to be below 3. A fair generator misses one of the values
	// in 200 draws about twice in 10^35 runs.
	bool seen[3] = {};
	for (int i = 0; i < 200; ++i)
		seen[arc4random_uniform(3)] = true;
	check("arc4random_uniform 3, each value", seen[0] && seen[1] && seen[2]);
	line::flush();
	return line::failures;
}
