// SPDX-License-Identifier: MIT
// N calls of one maths function (FN, of one argument or, with FN2, of two)
// on arguments spread over its domain, summed so that none is dropped.
//   calls N
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#ifndef SPAN
#define SPAN 10.0
#endif

int main(int argc, char **argv)
{
	long n = argc > 1 ? atol(argv[1]) : 1000000;
	unsigned long long r = 1;
	double sum = 0;
	for (long i = 0; i < n; i++) {
		// A 53-bit fraction from a linear congruential step.
		r = r * 6364136223846793005ull + 1442695040888963407ull;
		double u = (double)(r >> 11) * 0x1p-53;
#ifdef FN2
		sum += FN2(u * 4, (u - 0.5) * SPAN);
#else
		sum += FN(OFFSET + u * SPAN);
#endif
	}
	printf("%.8g\n", sum);
	return 0;
}
