// SPDX-License-Identifier: MIT
#include "heap.hpp"

// "fn(): what", a line of glibc's words, in one write.
void __console_heap_die(const char *fn, const char *what)
{
	const char *parts[] = {fn, "(): ", what, "\n"};
	char line[64], *p = line;
	for (const char *s : parts)
		while (*s && p < line + sizeof line - 1)
			*p++ = *s++;
	*p = 0;
	__console_die(line);
}
