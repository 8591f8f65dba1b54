// SPDX-License-Identifier: MIT
#include "new.hpp"

// The size is ignored: the heap's free needs only the pointer.
void operator delete[](void *p, std::size_t) noexcept
{
	::operator delete[](p);
}
