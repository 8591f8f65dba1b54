// SPDX-License-Identifier: MIT
#include "text.hpp"

// Searches from the end back, so the first match met is the last in memory.
extern "C" void *__memrchr(const void *s, int c, size_t n)
{
	const auto *p = static_cast<const unsigned char *>(s);
	// n is tested, then lowered: the body sees n - 1 down to 0, and nothing is read for n = 0.
	while (n--)
		if (p[n] == static_cast<unsigned char>(c))
			return const_cast<unsigned char *>(p + n);
	return nullptr;
}

extern "C" [[gnu::weak, gnu::alias("__memrchr")]] void *memrchr(const void *s, int c, size_t n);
