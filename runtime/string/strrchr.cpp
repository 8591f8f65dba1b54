// SPDX-License-Identifier: MIT
#include "text.hpp"

// Keeps the latest match while walking s, its null included, so c = 0 finds the end.
extern "C" char *strrchr(const char *s, int c)
{
	const char *last = nullptr;
	char ch = static_cast<char>(c);
	do
		if (*s == ch)
			last = s;
	while (*s++);
	return const_cast<char *>(last);
}
