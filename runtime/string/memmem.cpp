// SPDX-License-Identifier: MIT
// The first place of n in h: candidates found by n's first byte, then
// compared whole.
#include "text.hpp"

extern "C" void *__memmem(const void *h, size_t hn, const void *n, size_t nn)
{
	const auto *p = static_cast<const unsigned char *>(h), *end = p + hn;
	if (!nn)
		return const_cast<void *>(h);
	const auto first = *static_cast<const unsigned char *>(n);
	while (static_cast<size_t>(end - p) >= nn) {
		p = static_cast<const unsigned char *>(memchr(p, first, static_cast<size_t>(end - p) - nn + 1));
		if (!p)
			return nullptr;
		if (!memcmp(p, n, nn))
			return const_cast<unsigned char *>(p);
		++p;
	}
	return nullptr;
}

extern "C" [[gnu::weak, gnu::alias("__memmem")]] void *memmem(const void *h, size_t hn, const void *n, size_t nn);
