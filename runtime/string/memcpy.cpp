// SPDX-License-Identifier: MIT
extern "C" void *memcpy(void *d, const void *s, decltype(sizeof 0) n)
{
	auto *p = static_cast<unsigned char *>(d);
	auto *q = static_cast<const unsigned char *>(s);
	while (n--)
		*p++ = *q++;
	return d;
}
