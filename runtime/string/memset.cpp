// SPDX-License-Identifier: MIT
extern "C" void *memset(void *d, int c, decltype(sizeof 0) n)
{
	auto *p = static_cast<unsigned char *>(d);
	while (n--)
		*p++ = static_cast<unsigned char>(c);
	return d;
}
