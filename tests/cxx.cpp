// SPDX-License-Identifier: MIT
// What C++ takes for granted of a program, with no C library underneath:
// main's arguments and environment, static constructors before it and
// destructors after it, atexit, the compiler's helpers for division (64-bit
// on 32-bit targets, and 32-bit where there is no divide instruction), copies
// and clears it leaves to memcpy and memset, and the return value.
// Run as: cxx [STATUS [ARG...]], with the environment to echo.
#include <console/console.hpp>

extern "C" int atexit(void (*)());

namespace {

struct Noisy {
	const char *name;
	explicit Noisy(const char *n) : name(n) { say("constructed", n); }
	~Noisy() { say("destroyed", name); }
	static void say(const char *what, const char *n)
	{
		console::sprint(what);
		console::sprint(" ");
		console::sprintLF(n);
	}
};

Noisy first("first"), second("second");
unsigned marks;

[[gnu::constructor]] void early() { marks += 1; }
[[gnu::destructor]] void late() { console::sprintLF("fini_array"); }
void registered() { console::sprintLF("atexit"); }

// volatile: the division must happen at run time, in the helpers.
volatile unsigned long long dividend = 0xFFFFFFFFFFFFull;
volatile long long negative = -0xFFFFFFFFFFFFll;
// And the divisors too: by a constant, 32-bit division is a multiply.
volatile unsigned word = 4000000000u, seven = 7, big = 3000000000u;
volatile int below = -2000000000, plus_seven = 7, minus_nine = -9;

struct Block {
	char bytes[96];
};

} // namespace

int main(int argc, char **argv, char **envp)
{
	atexit(registered);
	console::sprint("constructor attribute ");
	console::iprintLF(marks);
	console::sprint("argc ");
	console::iprintLF(argc);
	for (int i = 1; i < argc; ++i)
		console::sprintLF(argv[i]);
	for (char **e = envp; *e; ++e)
		console::sprintLF(*e);

	unsigned long long d = dividend;
	console::iprint(static_cast<unsigned>(d / 100000));
	console::sprint(" ");
	console::iprintLF(static_cast<unsigned>(d % 100000));
	console::iprintLF(static_cast<unsigned>(-(negative / 100000)));
	console::iprintLF(static_cast<unsigned>(-(negative % 100000)));

	unsigned w = word, s = seven, b = big;
	console::iprint(w / s);
	console::sprint(" ");
	console::iprint(w % s);
	console::sprint(" ");
	console::iprint(w / b);
	console::sprint(" ");
	console::iprintLF(w % b);
	int n = below, p = plus_seven, m = minus_nine;
	console::iprint(static_cast<unsigned>(-(n / p)));
	console::sprint(" ");
	console::iprint(static_cast<unsigned>(-(n % p)));
	console::sprint(" ");
	console::iprint(static_cast<unsigned>(-(-n / m)));
	console::sprint(" ");
	console::iprintLF(static_cast<unsigned>(-n % m));

	Block zero = {};	// memset, at -O0 and for big ones at any level
	Block copy = zero;	// memcpy
	unsigned sum = 0;
	for (char c : copy.bytes)
		sum += c;
	console::sprint("zeros ");
	console::iprintLF(sum);

	if (argc > 1)
		return static_cast<int>(console::atoi(argv[1]));
}	// and without one, falling off the end is 0
