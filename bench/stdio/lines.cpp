// SPDX-License-Identifier: MIT
// The streams' hot paths, the same source on the runtime and on glibc:
//   lines write FILE N   N lines of 50 bytes with fputs, and one with putc
//   lines fgets FILE     every line of FILE through fgets
//   lines getc FILE      every byte of FILE through getc
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char **argv)
{
	if (argc < 3)
		return 2;
	if (!strcmp(argv[1], "write")) {
		FILE *f = fopen(argv[2], "w");
		long n = argc > 3 ? strtol(argv[3], nullptr, 10) : 1000000;
		for (long i = 0; i < n; ++i)
			fputs("a line of text for the stream, some fifty bytes\n", f);
		for (const char *p = "and the last, a byte at a time\n"; *p; ++p)
			putc(*p, f);
		return fclose(f) != 0;
	}
	FILE *f = fopen(argv[2], "r");
	if (!f)
		return 1;
	unsigned long sum = 0;
	if (!strcmp(argv[1], "fgets")) {
		char line[256];
		while (fgets(line, sizeof line, f))
			sum += static_cast<unsigned char>(line[0]);
	} else {
		for (int c; (c = getc(f)) != EOF;)
			sum += static_cast<unsigned>(c);
	}
	fclose(f);
	// Kept, so that the loop stays; the status is 0 either way.
	volatile unsigned long kept = sum;
	(void)kept;
	return 0;
}
