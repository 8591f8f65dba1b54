// SPDX-License-Identifier: MIT
// Fortified copies, as _FORTIFY_SOURCE=2 makes them of memcpy, memmove and
// memset where the size is known only at run time: in bounds they copy; one
// byte past the destination ends the process. Run as: fortify [memcpy |
// memmove | memset], that one overflowing.
#include <console/console.hpp>
#include "line.hpp"

namespace {

volatile unsigned fits = 8, over = 9;	// unknown to the compiler

using line::is;

bool same(const char *a, const char *b, unsigned n)
{
	for (unsigned i = 0; i < n; ++i)
		if (a[i] != b[i])
			return false;
	return true;
}

#define CONSOLE_ROOM(d) __builtin_object_size(d, 0)

} // namespace

int main(int argc, char **argv)
{
	char d[8], s[16] = "abcdefghijklmno";
	const char *what = argc > 1 ? argv[1] : "";
	unsigned n = what[0] ? over : fits;
	if (is(what, "memcpy"))
		__builtin___memcpy_chk(d, s, n, CONSOLE_ROOM(d));
	else if (is(what, "memmove"))
		__builtin___memmove_chk(d, s, n, CONSOLE_ROOM(d));
	else if (is(what, "memset"))
		__builtin___memset_chk(d, 'x', n, CONSOLE_ROOM(d));
	asm volatile("" : : "r"(d) : "memory");	// the copy is not dead
	if (what[0])
		return 1;	// not caught

	int failed = 0;
	__builtin___memcpy_chk(d, s, n, CONSOLE_ROOM(d));
	failed += !same(d, "abcdefgh", 8);
	__builtin___memmove_chk(d + 1, d, n - 1, CONSOLE_ROOM(d + 1));
	failed += !same(d, "aabcdefg", 8);
	__builtin___memset_chk(d, 'x', n, CONSOLE_ROOM(d));
	failed += !same(d, "xxxxxxxx", 8);
	console::sprintLF(failed ? "in bounds: wrong" : "in bounds: copied");
	return failed;
}
