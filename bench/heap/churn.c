/* SPDX-License-Identifier: MIT */
/* A random churn of mixed sizes in a table of live blocks: each step frees
   a random slot's block and allocates another, or (one step in 20) reallocs
   it. Sizes, uniform within each band: 90% 1-128 B, 9% 129 B-8 KiB, 0.9%
   8-64 KiB, 0.1% 64 KiB-1 MiB. The first and last byte of every block are
   written and read back, so that a heap cannot hand out memory it does not
   have, and a block's bytes survive its realloc.
     churn [STEPS]    (5,000,000) */
#include <stdlib.h>
#include "heap.h"

#define SLOTS 10000

static unsigned char *slot[SLOTS];
static size_t len[SLOTS];
static uint32_t sum;

static size_t size(void)
{
	uint32_t r = rnd() % 1000;
	if (r < 900)
		return 1 + rnd() % 128;
	if (r < 990)
		return 129 + rnd() % (8192 - 128);
	if (r < 999)
		return 8193 + rnd() % (65536 - 8192);
	return 65537 + rnd() % (1048576 - 65536);
}

static void mix(unsigned v)
{
	sum = sum * 31 + v;
}

static void drop(int k)
{
	if (slot[k]) {
		mix(slot[k][0]);
		mix(slot[k][len[k] - 1]);
		free(slot[k]);
		slot[k] = 0;
	}
}

int main(int argc, char **argv)
{
	unsigned long n = steps(argc, argv, 5000000);
	for (unsigned long i = 0; i < n; ++i) {
		int k = (int)(rnd() % SLOTS);
		size_t m = size();
		unsigned char *p;
		if (rnd() % 20 == 0) {
			p = realloc(slot[k], m);
			if (p && slot[k]) {
				mix(p[0]);
				if (m >= len[k])
					mix(p[len[k] - 1]);
			}
		} else {
			drop(k);
			p = malloc(m);
		}
		if (!p) {
			put("churn: out of memory\n");
			return 1;
		}
		p[0] = (unsigned char)i;
		p[m - 1] = (unsigned char)(i >> 8);
		slot[k] = p;
		len[k] = m;
	}
	for (int k = 0; k < SLOTS; ++k)
		drop(k);
	done("churn", sum);
	return 0;
}
