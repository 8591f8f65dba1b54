// SPDX-License-Identifier: MIT
#include "text.hpp"

// Compares up to n bytes with ASCII letters folded, as unsigned bytes, so those from 128 up sort
// after ASCII.
extern "C" int __strncasecmp(const char *a, const char *b, size_t n)
{
	using __console::lower;
	const auto *p = reinterpret_cast<const unsigned char *>(a), *q = reinterpret_cast<const unsigned char *>(b);
	for (; n; --n, ++p, ++q) {
		int d = lower(*p) - lower(*q);
		// Where d is 0 a null in one string is a null in both, so testing *p is enough.
		if (d || !*p)
			return d;
	}
	return 0;
}

extern "C" [[gnu::weak, gnu::alias("__strncasecmp")]] int strncasecmp(const char *a, const char *b, size_t n);
