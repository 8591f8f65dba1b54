// SPDX-License-Identifier: MIT
#include "heap.hpp"

using namespace heap;

extern "C" void *malloc(size_t);

// A mapping of its own grown or shrunk where it is, or moved by the kernel
// with no copy; its neighbours in the list follow it.
static void *remap(big *b, void *p, size_t n)
{
	uptr off = addr(p) - b->base;
	if (n > ~size_t(0) - off)
		return fail(enomem);
	char *m = static_cast<char *>(__console_remap(reinterpret_cast<void *>(b->base), b->len, off + n));
	if (!m)
		return fail(enomem);
	b = reinterpret_cast<big *>(m + off) - 1;
	b->base = addr(m);
	b->len = off + n;
	(b->prev ? b->prev->next : h().large) = b;
	if (b->next)
		b->next->prev = b;
	return b + 1;
}

// p's bytes moved to a block of n, or kept where they fit and at least half
// of it is used; null, ENOMEM, where none can be had, p left as it was. n of 0 is
// the smallest block, never a free behind a null.
extern "C" void *realloc(void *p, size_t n)
{
	if (!p)
		return malloc(n);
	place w;
	size_t have = find(p, "realloc", w);
	if (n <= have && (n > have / 2 || have <= 16))
		return p;
	if (!w.r && n > medium_max)
		return remap(w.b, p, n);
	void *q = malloc(n);
	if (q) {
		__builtin_memcpy(q, p, n < have ? n : have);
		__console_release(p, "realloc");
	}
	return q;
}
