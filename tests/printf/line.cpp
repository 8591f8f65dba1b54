// SPDX-License-Identifier: MIT
// The line that a program prints most: printf("%d %s %.3f\n"), once, or
// with a count, that many times (its size and speed are measured on it).
#include "decl.hpp"

// No arithmetic on them: some ABIs have no floating-point helpers.
const double values[] = {3.14159, -0.0005, 2.5e10, 1.0 / 3};

int main(int argc, char **argv)
{
	long n = 1;
	if (argc > 1)
		for (n = 0; *argv[1]; ++argv[1])
			n = n * 10 + (*argv[1] - '0');
	for (long i = 0; i < n; ++i)
		printf("%d %s %.3f\n", static_cast<int>(i), "line", values[i % 4]);
	return 0;
}
