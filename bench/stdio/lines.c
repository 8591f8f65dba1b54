// SPDX-License-Identifier: MIT
// N lines of printf into lines.out; its size on stdout.
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

int main(int argc, char **argv)
{
	long n = argc > 1 ? atol(argv[1]) : 1000000;
	FILE *keep = fdopen(dup(1), "w");
	if (!keep || !freopen("lines.out", "w", stdout))
		return 1;
	for (long i = 0; i < n; ++i)
		printf("%ld %s %.3f\n", i, "line", i / 7.0);
	long size = ftell(stdout);
	fclose(stdout);
	fprintf(keep, "%ld\n", size);
	return fclose(keep) != 0;
}
