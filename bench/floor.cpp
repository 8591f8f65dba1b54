// SPDX-License-Identifier: MIT
// The least a program can do: start and exit.
#include <console/console.hpp>

int main()
{
	console::quit();
}
