// SPDX-License-Identifier: MIT
extern "C" int strcmp(const char *a, const char *b)
{
	for (; *a && *a == *b; ++a, ++b) {
	}
	return static_cast<unsigned char>(*a) - static_cast<unsigned char>(*b);
}
