// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// s and a line feed onto stdout: the bytes written (at most INT_MAX), or EOF.
int puts(const char *s)
{
	size_t n = strlen(s);
	if (__console_put(stdout, s, n) != n || putc('\n', stdout) == eof)
		return eof;
	return n < 0x7fffffff ? static_cast<int>(n + 1) : 0x7fffffff;
}
