// SPDX-License-Identifier: MIT
using size_t = decltype(sizeof 0);

extern "C" {
void arc4random_buf(void *buf, size_t n);

// Never reports failure: arc4random_buf fills all of v or ends the program.
unsigned arc4random()
{
	unsigned v;
	arc4random_buf(&v, sizeof v);
	return v;
}
}
