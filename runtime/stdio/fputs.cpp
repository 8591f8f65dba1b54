// SPDX-License-Identifier: MIT
#include "stdio.hpp"

extern "C" int fputs(const char *s, FILE *f)
{
	return __console_put(f->fd, s, strlen(s));
}
