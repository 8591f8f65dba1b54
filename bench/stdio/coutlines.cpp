// SPDX-License-Identifier: MIT
// N lines through std::cout into lines.out; its size on stdout.
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <unistd.h>

int main(int argc, char **argv)
{
	long n = argc > 1 ? std::atol(argv[1]) : 1000000;
	FILE *keep = fdopen(dup(1), "w");
	if (!keep || !std::freopen("lines.out", "w", stdout))
		return 1;
	std::cout << std::fixed << std::setprecision(3);
	for (long i = 0; i < n; ++i)
		std::cout << i << ' ' << "line" << ' ' << i / 7.0 << '\n';
	std::cout.flush();
	long size = std::ftell(stdout);
	std::fclose(stdout);
	std::fprintf(keep, "%ld\n", size);
	return std::fclose(keep) != 0;
}
