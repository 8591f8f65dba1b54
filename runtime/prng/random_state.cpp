// SPDX-License-Identifier: MIT
// The generator: TYPE_0 a linear congruential one, else x[i] = x[i - deg] +
// x[i - sep] over 32-bit words, each result a word shifted right once; the
// state glibc starts with, type 3 seeded with 1 (as srandom(1) leaves it).
#include "random.hpp"

namespace {
int initial[1 + 31];
bool seeded;
} // namespace

__console_random_state __console_prng = {initial + 1, 3, 31, 3, 3, 0};

void __console_random_seed(unsigned seed)
{
	seeded = true;
	__console_random_state &g = __console_prng;
	int *s = g.words;
	if (seed == 0)
		seed = 1;
	s[0] = static_cast<int>(seed);
	if (g.type == 0)
		return;
	// 16807 * word % 2147483647 without overflow (Schrage), as glibc.
	long word = static_cast<int>(seed);
	for (int i = 1; i < g.degree; ++i) {
		long hi = word / 127773, lo = word % 127773;
		word = 16807 * lo - 2836 * hi;
		if (word < 0)
			word += 2147483647;
		s[i] = static_cast<int>(word);
	}
	g.front = g.sep;
	g.rear = 0;
	for (int i = 0; i < 10 * g.degree; ++i)
		__console_random_next();
}

long __console_random_next()
{
	if (!seeded)
		__console_random_seed(1);
	__console_random_state &g = __console_prng;
	int *s = g.words;
	if (g.type == 0) {
		unsigned v = (static_cast<unsigned>(s[0]) * 1103515245u + 12345u) & 0x7fffffff;
		s[0] = static_cast<int>(v);
		return static_cast<long>(v);
	}
	unsigned v = static_cast<unsigned>(s[g.front]) + static_cast<unsigned>(s[g.rear]);
	s[g.front] = static_cast<int>(v);
	if (++g.front >= g.degree) {
		g.front = 0;
		++g.rear;
	} else if (++g.rear >= g.degree) {
		g.rear = 0;
	}
	return static_cast<long>(v >> 1);
}

void __console_random_mark()
{
	__console_random_state &g = __console_prng;
	g.words[-1] = g.type == 0 ? 0 : 5 * g.rear + g.type;
}

// The state that glibc starts with, before initstate or setstate leave it.
extern "C" void __console_random_ready()
{
	if (!seeded)
		__console_random_seed(1);
}
