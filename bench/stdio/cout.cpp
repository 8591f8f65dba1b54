// SPDX-License-Identifier: MIT
#include <iostream>

// Sends a string, int, char and double through std::cout, then flushes.
int main()
{
	std::cout << "hello " << 42 << ' ' << 1.5 << std::endl;
}
