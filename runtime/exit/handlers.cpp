// SPDX-License-Identifier: MIT
// The handlers that atexit and static destructors register, run last
// registered first, ahead of the rest of .fini_array. The first 32 need
// no memory; each further 32 take a block from the program break.
#include "runtime.hpp"

namespace {

struct handler {
	void (*fn)(void *);
	void *arg;
};

struct block {
	block *next;	// the one filled before this
	int n;
	handler h[32];
};

block first;
block *top = &first;

// While it runs, its own entry stays ahead of exit's next one, so that an
// exit from a handler runs it again: it goes on with those not yet run.
void run()
{
	++__console_fini_next;
	for (;;) {
		while (top->n > 0) {
			handler h = top->h[--top->n];
			h.fn(h.arg);	// which may register more, or exit
		}
		if (!top->next)
			break;
		top = top->next;
	}
	--__console_fini_next;
}

// Last in this object's link order, so first of all to run.
[[gnu::used, gnu::section(".fini_array")]] void (*const runner)() = run;

} // namespace

int __console_atexit(void (*fn)(void *), void *arg)
{
	if (top->n == 32) {
		auto *b = static_cast<block *>(__console_more(sizeof(block)));
		if (!b)
			return -1;
		b->next = top;
		b->n = 0;
		top = b;
	}
	top->h[top->n++] = {fn, arg};
	return 0;
}
