// SPDX-License-Identifier: MIT
// Runs of spans as buddies: a run of 64 KiB << o lies at a multiple of its
// size from its region's start, and its buddy is the other half of the run
// of twice its size. Every run is split from a region's 1 MiB runs.
#include "heap.hpp"

using namespace heap;

static void give(span *s, int o)
{
	s->check = seal(s, nullptr);
	s->kind = run_free;
	s->order = static_cast<unsigned char>(o);
	push(h().runs[o], s);
}

span *__console_run_take(int o)
{
	int j = o;
	while (j < orders && !h().runs[j])
		j++;
	span *s;
	if (j < orders) {
		s = h().runs[j];
		unlink(h().runs[j], s);
	} else {
		s = __console_region_carve();
		if (!s)
			return nullptr;
		j = orders - 1;
	}
	while (j > o) {
		--j;
		give(head(base_of(s) + (span_bytes << j)), j);
	}
	s->check = seal(s, nullptr);
	s->order = static_cast<unsigned char>(o);
	return s;
}

void __console_run_give(span *s, region *r)
{
	int o = s->order;
	for (; o < orders - 1; o++) {
		uptr b = r->lo + ((base_of(s) - r->lo) ^ (span_bytes << o));
		span *t = head(b);
		if (b >= r->top || t->check != seal(t, nullptr) || t->kind != run_free || t->order != o)
			break;
		unlink(h().runs[o], t);
		if (t < s)
			s = t;
	}
	give(s, o);
}
