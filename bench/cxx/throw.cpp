// SPDX-License-Identifier: MIT
// One throw, caught: the bytes that exceptions cost a program.
#include <stdexcept>

int main(int argc, char **)
{
	try {
		if (argc < 100)
			throw std::runtime_error("one");
	} catch (const std::exception &) {
		return 0;
	}
	return 1;
}
