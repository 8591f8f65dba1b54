// SPDX-License-Identifier: MIT
#include "heap.hpp"

// The kernel's random bytes; where it has none to give (before 3.17), what
// the address space's layout leaves unpredictable.
void __console_random(void *p, heap::size_t n)
{
	using namespace console::sys;
	if (call3(nr_getrandom, reinterpret_cast<long>(p), long(n), 0) == long(n))
		return;
	heap::uptr x = heap::addr(p) * 0x9e3779b9ul ^ heap::uptr(call3(nr_brk, 0, 0, 0));
	__builtin_memcpy(p, &x, n < sizeof x ? n : sizeof x);
}
