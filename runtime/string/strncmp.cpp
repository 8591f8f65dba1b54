// SPDX-License-Identifier: MIT
extern "C" int strncmp(const char *a, const char *b, decltype(sizeof 0) n)
{
	for (; n && *a && *a == *b; --n, ++a, ++b) {
	}
	return n ? static_cast<unsigned char>(*a) - static_cast<unsigned char>(*b) : 0;
}
