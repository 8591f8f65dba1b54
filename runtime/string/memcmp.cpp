// SPDX-License-Identifier: MIT
extern "C" int memcmp(const void *a, const void *b, decltype(sizeof 0) n)
{
	auto *p = static_cast<const unsigned char *>(a);
	auto *q = static_cast<const unsigned char *>(b);
	for (; n; --n, ++p, ++q)
		if (*p != *q)
			return *p - *q;
	return 0;
}
