// SPDX-License-Identifier: MIT
#include "text.hpp"

extern "C" char *__strdup(const char *s)
{
	size_t n = strlen(s) + 1;
	char *d = static_cast<char *>(malloc(n));
	return d ? static_cast<char *>(memcpy(d, s, n)) : nullptr;
}

extern "C" [[gnu::weak, gnu::alias("__strdup")]] char *strdup(const char *s);
