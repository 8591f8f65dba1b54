// SPDX-License-Identifier: MIT
#include "heap.hpp"

using namespace heap;

// Turns an emptied small span back into a free run of one span.
void __console_span_drop(span *s, region *r)
{
	// Unlinked first, as the runs' list reuses next and prev.
	if (s->listed)
		unlink(h().avail[s->kind], s);
	s->order = 0;
	__console_run_give(s, r);
}
