// SPDX-License-Identifier: MIT
// Uniform below n: values past the largest multiple of n that fits are
// drawn again. 0 for n of 0 or 1, as glibc's.
extern "C" {
unsigned arc4random();

unsigned arc4random_uniform(unsigned n)
{
	if (n <= 1)
		return 0;
	unsigned floor = (0u - n) % n;	// 2^32 mod n: the values to refuse
	for (;;) {
		unsigned v = arc4random();
		if (v >= floor)
			return v % n;
	}
}
}
