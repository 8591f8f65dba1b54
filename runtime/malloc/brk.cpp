// SPDX-License-Identifier: MIT
#include "heap.hpp"

// The bare brk call: grow passes 0 to read the break, then compares the result with the end it
// asked for.
long __console_brk(long end)
{
	using namespace console::sys;
	return call3(nr_brk, end, 0, 0);
}
