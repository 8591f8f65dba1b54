// SPDX-License-Identifier: MIT
// Reads a number and writes its double, with no C library underneath.
#include <console/console.hpp>

int main()
{
	char line[12] = {};
	console::sread(line, sizeof line - 1);
	console::sprint("twice: ");
	console::iprintLF(2 * console::atoi(line));
}
