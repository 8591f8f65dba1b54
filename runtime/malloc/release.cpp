// SPDX-License-Identifier: MIT
#include "heap.hpp"

using namespace heap;

void __console_release(void *p, const char *fn)
{
	place w;
	find(p, fn, w);
	span *s = w.s;
	if (!w.r) {
		__console_big_free(w.b);
	} else if (s->kind < classes) {
		s->bits[w.i >> 5] &= ~(1u << (w.i & 31));
		slot *q = static_cast<slot *>(p);
		q->next = s->free;
		q->check = seal(q, q->next);
		s->free = q;
		// A span with nothing given out goes back, but for the one that
		// its class allocates from; one with room again is listed.
		bool cur = h().cur[s->kind] == s;
		if (--s->used == 0 && !cur) {
			__console_span_drop(s);
		} else if (!s->listed && !cur) {
			push(h().avail[s->kind], s);
			s->listed = true;
		}
	} else {
		__console_run_give(s);
	}
}
