// SPDX-License-Identifier: MIT
// Reads a number and writes it in hex and a seventh of it, through stdio.
#include <stdio.h>

int main(void)
{
	int n;
	printf("A number: ");
	if (scanf("%d", &n) != 1)
		return 1;
	printf("%d is %#x, and a seventh of it %.3f\n", n, n, n / 7.0);
	return 0;
}
