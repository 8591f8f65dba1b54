// SPDX-License-Identifier: MIT
#include "new.hpp"

// Still runs the new handler on failure; null only when none is set.
void *operator new(std::size_t n, const std::nothrow_t &) noexcept
{
	return __console_new(n, 0, true);
}
