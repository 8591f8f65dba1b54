// SPDX-License-Identifier: MIT
#include "heap.hpp"

// Drops the pages but keeps their addresses mapped, so a freed run can be given out again.
void __console_forget(void *p, heap::size_t n)
{
	using namespace console::sys;
	call3(nr_madvise, reinterpret_cast<long>(p), long(n), madv_dontneed);
}
