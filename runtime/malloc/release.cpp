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
		mark(s, w.i);
		bin &b = h().bins[s->kind];
		if (b.n < bin_max) {
			seal_slot(static_cast<slot *>(p), b.head);
			b.head = static_cast<slot *>(p);
			b.n++;
			return;
		}
		seal_slot(static_cast<slot *>(p), s->free);
		s->free = static_cast<slot *>(p);
		// A span with nothing given out goes back, but for the one that
		// its class allocates from; one with room again is listed.
		bool cur = h().cur[s->kind] == s;
		if (--s->used == 0 && !cur) {
			__console_span_drop(s, w.r);
		} else if (!s->listed && !cur) {
			push(h().avail[s->kind], s);
			s->listed = true;
		}
	} else {
		// A large run's pages go back to the kernel, but for its first span's.
		if (s->order >= 3)
			__console_forget(reinterpret_cast<void *>(base_of(s) + span_bytes),
				(span_bytes << s->order) - span_bytes);
		__console_run_give(s, w.r);
	}
}
