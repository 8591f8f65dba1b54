// SPDX-License-Identifier: MIT
// The lines of FILE with fgets: their count and bytes.
#include <stdio.h>
#include <string.h>

int main(int argc, char **argv)
{
	FILE *f = argc > 1 ? fopen(argv[1], "r") : NULL;
	if (!f)
		return 1;
	char line[256];
	long n = 0, bytes = 0;
	while (fgets(line, sizeof line, f)) {
		++n;
		bytes += strlen(line);
	}
	printf("%ld lines, %ld bytes\n", n, bytes);
	return fclose(f) != 0;
}
