// SPDX-License-Identifier: MIT
#include "heap.hpp"

using namespace heap;

static region *add(uptr lo, uptr end, bool brk)
{
	state &s = h();
	if (s.nregions == int(sizeof s.regions / sizeof *s.regions))
		return nullptr;
	region *r = &s.regions[s.nregions++];
	*r = {lo, lo, end, brk};
	return r;
}

// Room for another 1 MiB, at a span's multiple (buddies pair by their offset
// from their region's start): the break, grown in place where the last region
// ends at it, or from wherever something else left it; else a mapping,
// each larger than the last, so that the table lasts.
static region *grow(region *last)
{
	uptr b = uptr(__console_brk(0));
	uptr lo = (b + span_bytes - 1) & ~(span_bytes - 1);
	bool on = last && last->brk && last->end == b;
	uptr to = (on ? b : lo) + chunk;
	if (to > b && uptr(__console_brk(long(to))) == to) {
		if (!on)
			return add(lo, to, true);
		last->end = to;
		return last;
	}
	int k = h().nregions + 2;
	size_t n = chunk << (k < 10 ? k : 10);
	void *m = __console_map(n + span_bytes);
	if (!m)
		m = __console_map((n = chunk) + span_bytes);
	if (!m)
		return nullptr;
	lo = (addr(m) + span_bytes - 1) & ~(span_bytes - 1);
	return add(lo, lo + n, false);
}

span *__console_region_carve()
{
	state &s = h();
	if (!s.nregions)
		__console_random(&s.secret, sizeof s.secret);
	region *r = s.nregions ? &s.regions[s.nregions - 1] : nullptr;
	if (!r || r->top == r->end)
		r = grow(r);
	if (!r)
		return nullptr;
	r->top += chunk;
	return head(r->top - chunk);
}
