// SPDX-License-Identifier: MIT
#include "text.hpp"

// Counts the leading bytes of s that are all in accept.
extern "C" size_t strspn(const char *s, const char *accept)
{
	size_t n = 0;
	while (s[n] && __console::in(accept, s[n]))
		++n;
	return n;
}
