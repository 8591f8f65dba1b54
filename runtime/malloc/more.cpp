// SPDX-License-Identifier: MIT
#include "runtime.hpp"

// Blocks stay 16-aligned, whatever the break was.
void *__console_more(decltype(sizeof 0) n)
{
	using namespace console::sys;
	unsigned long start = (call3(nr_brk, 0, 0, 0) + 15) & ~15ul;
	unsigned long end = start + ((n + 15) & ~15ul);
	if (end < start || call3(nr_brk, static_cast<long>(end), 0, 0) != static_cast<long>(end))
		return nullptr;
	return reinterpret_cast<void *>(start);
}
