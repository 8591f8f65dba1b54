// SPDX-License-Identifier: MIT
#include "new.hpp"

// Goes through the plain delete, so a program's replacement sees arrays too.
void operator delete[](void *p) noexcept
{
	::operator delete(p);
}
