// SPDX-License-Identifier: MIT
// The lines of FILE with std::getline: their count and bytes.
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
	std::ifstream f(argc > 1 ? argv[1] : "");
	if (!f)
		return 1;
	long n = 0, bytes = 0;
	for (std::string line; std::getline(f, line);) {
		++n;
		bytes += line.size() + 1;
	}
	std::cout << n << " lines, " << bytes << " bytes\n";
}
