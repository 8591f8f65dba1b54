// SPDX-License-Identifier: MIT
#include "new.hpp"

// Takes array storage from the plain new, so replacing that covers both.
void *operator new[](std::size_t n)
{
	return ::operator new(n);
}
