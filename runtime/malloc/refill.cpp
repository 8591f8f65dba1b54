// SPDX-License-Identifier: MIT
#include "heap.hpp"

using namespace heap;

// A span of its own for class c: the slots at its end, their bits before.
static void cut(span *s, int c)
{
	u32 head = u32(addr(s) - base_of(s) + __builtin_offsetof(span, bits));
	u32 size = class_size(c), n = u32(span_bytes - head) / size;
	while (head + (n + 31) / 32 * 4 + n * size > span_bytes)
		n--;
	s->kind = static_cast<unsigned char>(c);
	s->size = static_cast<unsigned short>(size);
	s->recip = 0xffffffffu / size + 1;
	s->n = static_cast<unsigned short>(n);
	s->bytes = static_cast<unsigned short>(n * size);
	s->bump = s->used = 0;
	s->free = nullptr;
	s->listed = false;
	s->base = reinterpret_cast<char *>(base_of(s) + span_bytes - n * size);
	__builtin_memset(s->bits, 0, (n + 31) / 32 * 4);
}

span *__console_span_refill(int c)
{
	span *s = h().avail[c];
	if (s) {
		unlink(h().avail[c], s);
		s->listed = false;
	} else {
		s = __console_run_take(0);
		if (!s)
			return nullptr;
		cut(s, c);
	}
	return h().cur[c] = s;
}
