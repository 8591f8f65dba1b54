// SPDX-License-Identifier: MIT
#include "new.hpp"

// Falls back on the plain array delete, which a program may replace.
void operator delete[](void *p, const std::nothrow_t &) noexcept
{
	::operator delete[](p);
}
