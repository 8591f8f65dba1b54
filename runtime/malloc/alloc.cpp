// SPDX-License-Identifier: MIT
#include "heap.hpp"

using namespace heap;

extern "C" void free(void *);
// What allocates can give back: operator delete names free only weakly.
[[gnu::used]] static void (*const keep)(void *) = free;

// A slot, a run or a mapping for n bytes at alignment a, or null.
static void *alloc(size_t n, size_t a)
{
	if (n <= small_max) {
		// The first class whose slots are all aligned to a.
		for (int c = class_of(n); c < classes; c++) {
			if (class_size(c) & (a - 1))
				continue;
			if (void *p = a <= 16 ? pop(c) : nullptr)
				return p;
			span *s = h().cur[c];
			if (void *p = s ? take(s) : nullptr)
				return p;
			s = __console_span_refill(c);
			return s ? take(s) : nullptr;
		}
	}
	if (n <= medium_max && a <= run_head) {
		int o = 0;
		while ((span_bytes << o) - stagger_max - run_head < n)
			o++;
		span *s = __console_run_take(o);
		if (!s)
			return nullptr;
		s->kind = run_used;
		return reinterpret_cast<char *>(s) + run_head;
	}
	return __console_big_alloc(n, a);
}

void *__console_alloc(size_t n, size_t a)
{
	void *p = alloc(n, a);
	return p ? p : fail(enomem);
}
