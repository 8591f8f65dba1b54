// SPDX-License-Identifier: MIT
#include "heap.hpp"

using namespace heap;

// n bytes at 16-byte alignment, or null.
extern "C" void *malloc(size_t n)
{
	void *p = n <= small_max ? pop(class_of(n)) : nullptr;
	return p ? p : __console_alloc(n, 16);
}
