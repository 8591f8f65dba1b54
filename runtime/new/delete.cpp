// SPDX-License-Identifier: MIT
// There is no operator new, so nothing but a null can come here. Every
// other form comes through this one, as a heap of the program's own would.
#include "new.hpp"

void operator delete(void *p) noexcept
{
	if (p)
		abort();
}
