// SPDX-License-Identifier: MIT
#include "new.hpp"

// Drops only the nothrow tag; the alignment still picks the aligned form.
void operator delete[](void *p, std::align_val_t a, const std::nothrow_t &) noexcept
{
	::operator delete[](p, a);
}
