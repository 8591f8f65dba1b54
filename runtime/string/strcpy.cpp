// SPDX-License-Identifier: MIT
#include "text.hpp"

// Measures s, then copies it with its null; memcpy's result is d.
extern "C" char *strcpy(char *d, const char *s)
{
	return static_cast<char *>(memcpy(d, s, strlen(s) + 1));
}
