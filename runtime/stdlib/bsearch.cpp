// SPDX-License-Identifier: MIT
// glibc's halving: the middle of [l, u) each time, so that which of equal
// elements is found is the one glibc finds.
using size_t = decltype(sizeof 0);

extern "C" void *bsearch(const void *key, const void *base, size_t n, size_t s, int (*cmp)(const void *, const void *))
{
	size_t l = 0, u = n;
	while (l < u) {
		size_t i = (l + u) / 2;
		const void *p = static_cast<const char *>(base) + i * s;
		int c = cmp(key, p);
		if (c < 0)
			u = i;
		else if (c > 0)
			l = i + 1;
		else
			return const_cast<void *>(p);
	}
	return nullptr;
}
