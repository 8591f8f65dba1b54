// SPDX-License-Identifier: MIT
extern "C" char *strchr(const char *s, int c)
{
	for (;; ++s) {
		if (*s == static_cast<char>(c))
			return const_cast<char *>(s);
		if (!*s)
			return nullptr;
	}
}
