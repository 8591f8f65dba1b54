// SPDX-License-Identifier: MIT
// Every other form comes through this one or the aligned one, by the form
// it falls back on as libsupc++'s does (sized to unsized, nothrow to plain,
// an array's to the object's), so that a program's own replacement of any
// one is called through the others. free is referred to weakly: a program
// that allocates nothing (a virtual destructor's deleting form still names
// this) links no heap, and deletes nothing but nulls.
#include "new.hpp"

void operator delete(void *p) noexcept
{
	if (p)
		free ? free(p) : abort();
}
