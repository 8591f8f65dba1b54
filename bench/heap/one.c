/* SPDX-License-Identifier: MIT */
/* One malloc and one free, through a volatile pointer so that neither is
   folded away: the heap's share of a program, beside empty.c. */
#include <stdlib.h>

int main(void)
{
	void *volatile p = malloc(16);
	free(p);
	return 0;
}
