// SPDX-License-Identifier: MIT
// Throw and catch through three frames, N times (argv[1]): the speed of
// the unwinder's lookup of the program's tables.
#include <stdexcept>
#include <string>

[[gnu::noinline]] void three(int i)
{
	if (i >= 0)
		throw std::out_of_range("three");
}

[[gnu::noinline]] void two(int i)
{
	three(i);
	asm volatile("");
}

[[gnu::noinline]] void one(int i)
{
	two(i);
	asm volatile("");
}

int main(int argc, char **argv)
{
	int n = argc > 1 ? std::stoi(argv[1]) : 1000, caught = 0;
	for (int i = 0; i < n; ++i)
		try {
			one(i);
		} catch (const std::out_of_range &) {
			++caught;
		}
	return caught == n ? 0 : 1;
}
