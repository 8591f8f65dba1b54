// SPDX-License-Identifier: MIT
#include "heap.hpp"

// Gives back a block of the heap's; a null is nothing.
extern "C" void free(void *p)
{
	if (p && !heap::quick_free(p))
		__console_release(p, "free");
}
