// SPDX-License-Identifier: MIT
#include "text.hpp"

// Finds c in s, or failing that returns the address of the null that ends s, never a null pointer.
extern "C" char *__strchrnul(const char *s, int c)
{
	char ch = static_cast<char>(c);
	while (*s && *s != ch)
		++s;
	return const_cast<char *>(s);
}

extern "C" [[gnu::weak, gnu::alias("__strchrnul")]] char *strchrnul(const char *s, int c);
