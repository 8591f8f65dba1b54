// SPDX-License-Identifier: MIT
#include "new.hpp"

extern "C" void *aligned_alloc(std::size_t, std::size_t);

void *__console_new(std::size_t n, std::size_t a, bool nothrow)
{
	n += !n;	// never the same pointer twice, whatever the heap
	for (;;) {
		if (void *p = a ? aligned_alloc(a, n) : malloc(n))
			return p;
		std::new_handler h = std::get_new_handler();
		if (!h)
			break;
		h();
	}
	if (!nothrow)
		__console_die("operator new: out of memory\n");
	return nullptr;
}
