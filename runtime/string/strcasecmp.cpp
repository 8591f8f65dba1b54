// SPDX-License-Identifier: MIT
// In the C locale: ASCII letters alone fold.
#include "text.hpp"

extern "C" int __strcasecmp(const char *a, const char *b)
{
	using __console::lower;
	const auto *p = reinterpret_cast<const unsigned char *>(a), *q = reinterpret_cast<const unsigned char *>(b);
	for (;; ++p, ++q) {
		int d = lower(*p) - lower(*q);
		if (d || !*p)
			return d;
	}
}

extern "C" [[gnu::weak, gnu::alias("__strcasecmp")]] int strcasecmp(const char *a, const char *b);
