// SPDX-License-Identifier: MIT
#include "new.hpp"

// Calls the allocator directly; null comes back only once no new handler is set.
void *operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t &) noexcept
{
	return __console_new(n, std::size_t(a), true);
}
