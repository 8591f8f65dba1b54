// SPDX-License-Identifier: MIT
#include "text.hpp"

// Returns the first byte of s that is in accept, or a null pointer where none is.
extern "C" char *strpbrk(const char *s, const char *accept)
{
	for (; *s; ++s)
		if (__console::in(accept, *s))
			return const_cast<char *>(s);
	return nullptr;
}
