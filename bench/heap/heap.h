/* SPDX-License-Identifier: MIT */
/* What the heap workloads share, on any C library or on none: a fixed-seed
   PRNG (never rand(), whose sequence is the C library's), the step count
   from argv[1], and the checksum line. */
#ifndef HEAP_H
#define HEAP_H

#include <stdint.h>
#ifdef HEAP_OURS
#include <console/console.h>
#define put console_sprint
#else
#include <string.h>
#include <unistd.h>
static inline void put(const char *s)
{
	write(1, s, strlen(s));
}
#endif

static uint32_t rnd_x = 2463534242u;

/* xorshift32 */
static inline uint32_t rnd(void)
{
	rnd_x ^= rnd_x << 13;
	rnd_x ^= rnd_x >> 17;
	rnd_x ^= rnd_x << 5;
	return rnd_x;
}

static inline unsigned long steps(int argc, char **argv, unsigned long n)
{
	if (argc > 1)
		for (n = 0; *argv[1] >= '0' && *argv[1] <= '9'; ++argv[1])
			n = 10 * n + (unsigned long)(*argv[1] - '0');
	return n;
}

/* "NAME XXXXXXXX\n", the same from every build of a workload. */
static inline void done(const char *name, uint32_t sum)
{
	char hex[] = " 00000000\n";
	for (int i = 8; i > 0; --i, sum >>= 4)
		hex[i] = "0123456789abcdef"[sum & 15];
	put(name);
	put(hex);
}

#endif
