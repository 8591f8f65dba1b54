// SPDX-License-Identifier: MIT
#include "new.hpp"

// What came from the aligned operator new, which takes it from the heap.
void operator delete(void *p, std::align_val_t) noexcept
{
	if (p)
		free ? free(p) : abort();
}
