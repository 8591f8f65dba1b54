// SPDX-License-Identifier: MIT
#include <stdio.h>

// One printf of an int, a string and a double; argc 1 gives 0.143.
int main(int argc, char **argv)
{
	printf("%d %s %.3f\n", argc, argv[0], argc / 7.0);
	return 0;
}
