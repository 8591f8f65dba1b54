// SPDX-License-Identifier: MIT
// printf("%d\n") alone, whose size shows what the integer path costs.
#include "decl.hpp"

int main(int argc, char **)
{
	printf("%d\n", argc);
	return 0;
}
