// SPDX-License-Identifier: MIT
// Copies that _FORTIFY_SOURCE checks through the C library's own <cstring>:
// in bounds they copy; with an argument, one byte past the end ends the
// process.
#include <cstring>

#include <console/console.hpp>

namespace {

volatile unsigned fits = 8;	// unknown to the compiler

} // namespace

int main(int argc, char **)
{
	char d[8], s[16] = "abcdefghijklmno";
	unsigned n = fits + (argc > 1);
	std::memset(d, 'x', n);
	std::memmove(d, s + 1, n);
	std::memcpy(d, s, n);
	asm volatile("" : : "r"(d) : "memory");	// the copies are not dead
	console::sprintLF(std::memcmp(d, s, sizeof d) ? "fortified: wrong" : "fortified: copied");
}
