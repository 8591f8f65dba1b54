// SPDX-License-Identifier: MIT
#include "stdio.hpp"

extern "C" ssize_t __getdelim(char **, size_t *, int, FILE *);

// __getdelim to a line feed.
extern "C" ssize_t getline(char **line, size_t *n, FILE *f)
{
	return __getdelim(line, n, '\n', f);
}
