// SPDX-License-Identifier: MIT
#include "new.hpp"

// Drops the size but keeps the alignment, which selects the aligned array form.
void operator delete[](void *p, std::size_t, std::align_val_t a) noexcept
{
	::operator delete[](p, a);
}
