// SPDX-License-Identifier: MIT
// Blocks past 1 MiB, each a mapping of its own with its records just ahead
// of it, kept in a list: a pointer is taken for one only if it is listed,
// so a stray one is never read through.
#include "heap.hpp"

using namespace heap;

void *__console_big_alloc(size_t n, size_t a)
{
	size_t head = a > run_head ? a : run_head;
	size_t slack = a > 4096 ? a : 0;	// past the smallest page
	if (a > ~size_t(0) / 4 || n > ~size_t(0) - head - slack - 4096)
		return nullptr;
	size_t len = n + head + slack;
	void *m = __console_map(len);
	if (!m)
		return nullptr;
	uptr p = (addr(m) + head + a - 1) & ~(a - 1);
	big *b = reinterpret_cast<big *>(p) - 1;
	*b = {h().large, nullptr, addr(m), len};
	if (b->next)
		b->next->prev = b;
	h().large = b;
	return b + 1;
}

big *__console_big_find(const void *p)
{
	for (big *b = h().large; b; b = b->next)
		if (b + 1 == p)
			return b;
	return nullptr;
}

void __console_big_free(big *b)
{
	if (b->prev)
		b->prev->next = b->next;
	else
		h().large = b->next;
	if (b->next)
		b->next->prev = b->prev;
	__console_unmap(reinterpret_cast<void *>(b->base), b->len);
}
