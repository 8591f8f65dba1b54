// SPDX-License-Identifier: MIT
extern "C" void *memchr(const void *s, int c, decltype(sizeof 0) n)
{
	const unsigned char *p = static_cast<const unsigned char *>(s);
	for (; n; --n, ++p)
		if (*p == static_cast<unsigned char>(c))
			return const_cast<unsigned char *>(p);
	return nullptr;
}
