// SPDX-License-Identifier: MIT
// A program that calls sqrt, sin, exp, log and pow: what each C library's
// maths add to it.
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv)
{
	double x = argc > 1 ? atof(argv[1]) : 2.5;
	printf("%.17g\n", sqrt(x) + sin(x) + exp(x) + log(x) + pow(x, x));
	return 0;
}
