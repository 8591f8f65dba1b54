// SPDX-License-Identifier: MIT
// What compilers call for a memcmp that is only tested against zero.
extern "C" int bcmp(const void *a, const void *b, decltype(sizeof 0) n)
{
	auto *p = static_cast<const unsigned char *>(a);
	auto *q = static_cast<const unsigned char *>(b);
	for (; n; --n)
		if (*p++ != *q++)
			return 1;
	return 0;
}
