// SPDX-License-Identifier: MIT
// Every other form comes through this one or the aligned one, as a heap of
// the program's own would have it. free is referred to weakly: a program
// that allocates nothing (a virtual destructor's deleting form still names
// this) links no heap, and deletes nothing but nulls.
#include "new.hpp"

void operator delete(void *p) noexcept
{
	if (p)
		free ? free(p) : abort();
}
