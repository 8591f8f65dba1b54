// SPDX-License-Identifier: MIT
// An ordinary hosted program using the installed routines.
#include <console/console.hpp>

int main()
{
	console::iprintLF(console::atoi("4294967306 apples"));
	console::sprintLF("Привет");
}
