// SPDX-License-Identifier: MIT
// A stack buffer overrun: under the stack protector the process ends by
// SIGABRT with its message on stderr; without it nothing notices, and what
// the overrun hit decides what follows.
#include <console/console.hpp>

namespace {

// Out of line and opaque, so the compiler cannot see the overrun coming.
[[gnu::noinline]] void fill(char *p, int n)
{
	asm("" : "+r"(p), "+r"(n));
	while (n-- > 0)
		*p++ = 'x';
}

[[gnu::noinline]] void victim(int n)
{
	char buf[16];
	fill(buf, n);
	asm("" : : "r"(buf) : "memory");
}

} // namespace

int main()
{
	victim(16 + 2 * sizeof(long));
	console::sprintLF("not caught");
}
