// SPDX-License-Identifier: MIT
#include "text.hpp"

// Measures both strings and leaves the search to __memmem; an empty n gives h itself.
extern "C" void *__memmem(const void *h, size_t hn, const void *n, size_t nn);

extern "C" char *strstr(const char *h, const char *n)
{
	return static_cast<char *>(__memmem(h, strlen(h), n, strlen(n)));
}
