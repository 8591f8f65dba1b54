// SPDX-License-Identifier: MIT
#include "text.hpp"

// Counts the bytes of s before the first that is in reject.
extern "C" size_t strcspn(const char *s, const char *reject)
{
	size_t n = 0;
	// in() never matches the null, so the end of s has its own test.
	while (s[n] && !__console::in(reject, s[n]))
		++n;
	return n;
}
