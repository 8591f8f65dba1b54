// SPDX-License-Identifier: MIT
// glibc's: three steps of its linear congruential generator, 11, 10 and 10
// bits of each.
extern "C" int rand_r(unsigned *seed)
{
	unsigned next = *seed, result = 0;
	const unsigned bits[3] = {2048, 1024, 1024};
	for (int i = 0; i < 3; ++i) {
		next = next * 1103515245u + 12345u;
		result = (i ? result << 10 : 0) ^ (next / 65536 % bits[i]);
	}
	*seed = next;
	return static_cast<int>(result);
}
