// SPDX-License-Identifier: MIT
// Reads a line and writes what it holds, through iostream.
#include <iostream>
#include <string>

int main()
{
	std::string name;
	std::cout << "Your name: ";
	std::getline(std::cin, name);
	std::cout << "Hello, " << name << ": " << name.size() << " bytes, "
		  << name.size() / 8.0 << " words of 8\n";
}
