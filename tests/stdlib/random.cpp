// SPDX-License-Identifier: MIT
// The sequences of rand, random (each state size of initstate, setstate
// between them), rand_r and the drand48 family for a few seeds: the first
// values and a checksum of 1000, to be compared with glibc's (random.out,
// the same source built against glibc).
#include "../line.hpp"

extern "C" {
int rand();
void srand(unsigned);
int rand_r(unsigned *);
long random();
void srandom(unsigned);
char *initstate(unsigned, char *, decltype(sizeof 0));
char *setstate(char *);
double drand48();
double erand48(unsigned short[3]);
long lrand48();
long nrand48(unsigned short[3]);
long mrand48();
long jrand48(unsigned short[3]);
void srand48(long);
unsigned short *seed48(unsigned short[3]);
void lcong48(unsigned short[7]);
}

namespace {

using line::num;
using line::put;

// The first five values, then a checksum of 1000 (the first five among them).
template <class F> void run(const char *what, F next)
{
	put(what);
	put(":");
	unsigned long long sum = 0;
	for (int i = 0; i < 1000; ++i) {
		long long v = next();
		if (i < 5) {
			put(" ");
			num(v);
		}
		sum = sum * 1000003 + static_cast<unsigned long long>(v);
	}
	put(" sum ");
	line::hex(sum);
	put("\n");
}

long long bits(double d)
{
	long long b;
	__builtin_memcpy(&b, &d, sizeof b);
	return b;
}

} // namespace

int main()
{
	// Unseeded first: as if seeded with 1.
	run("rand unseeded", [] { return rand(); });
	run("lrand48 unseeded", [] { return lrand48(); });
	const unsigned seeds[] = {1, 0, 42, 0x80000000u, 0xffffffffu, 123456789};
	for (unsigned s : seeds) {
		put("seed ");
		num(s);
		put("\n");
		srand(s);
		run(" rand", [] { return rand(); });
		srandom(s);
		run(" random", [] { return random(); });
		unsigned r = s;
		run(" rand_r", [&r] { return rand_r(&r); });
		srand48(static_cast<long>(s));
		run(" lrand48", [] { return lrand48(); });
		srand48(static_cast<long>(s));
		run(" mrand48", [] { return mrand48(); });
		srand48(static_cast<long>(s));
		run(" drand48", [] { return bits(drand48()); });
	}
	// Each type of state: 8 to 255 bytes, and past.
	static char states[6][300];
	const unsigned sizes[] = {8, 31, 32, 64, 128, 256};
	char *first = nullptr;
	for (int i = 0; i < 6; ++i) {
		char *old = initstate(7 + i, states[i], sizes[i]);
		if (!i)
			first = old;
		put("initstate ");
		num(sizes[i]);
		run("", [] { return random(); });
	}
	// Back to each, where it stood: the sequences go on.
	for (int i = 0; i < 6; ++i) {
		setstate(states[i]);
		put("setstate ");
		num(sizes[i]);
		run("", [] { return random(); });
	}
	setstate(first);
	run("setstate glibc's own", [] { return random(); });
	srandom(5);
	run("srandom on it", [] { return random(); });
	put("initstate 7 bytes: ");
	put(initstate(1, states[0], 7) ? "a state\n" : "null\n");
	// The 48-bit generator with its own words, its own multiplier.
	unsigned short x[3] = {1, 2, 3};
	run("erand48", [&x] { return bits(erand48(x)); });
	run("nrand48", [&x] { return nrand48(x); });
	run("jrand48", [&x] { return jrand48(x); });
	unsigned short seed[3] = {0x1234, 0x5678, 0x9abc};
	unsigned short *old = seed48(seed);
	put("seed48 old: ");
	num(old[0]);
	put(" ");
	num(old[1]);
	put(" ");
	num(old[2]);
	put("\n");
	run("seed48 lrand48", [] { return lrand48(); });
	unsigned short p[7] = {1, 2, 3, 5, 7, 11, 13};
	lcong48(p);
	run("lcong48 lrand48", [] { return lrand48(); });
	run("lcong48 erand48", [&x] { return bits(erand48(x)); });
	srand48(99);
	run("srand48 after lcong48", [] { return lrand48(); });
	line::flush();
	return 0;
}
