// SPDX-License-Identifier: MIT
// What compilers may call for copies, clears and compares, even at -O0 or
// for an aggregate's initialiser. Built so that no loop here becomes a call
// to itself.
#include <console/console.hpp>

extern "C" {

void *memcpy(void *d, const void *s, std::size_t n)
{
	auto *p = static_cast<unsigned char *>(d);
	auto *q = static_cast<const unsigned char *>(s);
	while (n--)
		*p++ = *q++;
	return d;
}

void *memmove(void *d, const void *s, std::size_t n)
{
	auto *p = static_cast<unsigned char *>(d);
	auto *q = static_cast<const unsigned char *>(s);
	if (p < q)
		return memcpy(d, s, n);
	while (n--)
		p[n] = q[n];
	return d;
}

void *memset(void *d, int c, std::size_t n)
{
	auto *p = static_cast<unsigned char *>(d);
	while (n--)
		*p++ = static_cast<unsigned char>(c);
	return d;
}

int memcmp(const void *a, const void *b, std::size_t n)
{
	auto *p = static_cast<const unsigned char *>(a);
	auto *q = static_cast<const unsigned char *>(b);
	for (; n; --n, ++p, ++q)
		if (*p != *q)
			return *p - *q;
	return 0;
}

} // extern "C"
