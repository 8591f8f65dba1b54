// SPDX-License-Identifier: MIT
#include "runtime.hpp"

// A linear scan of type and value pairs; a miss leaves *v untouched.
bool __console_auxval(unsigned long type, unsigned long *v)
{
	for (const unsigned long *a = __console_auxv; a && *a; a += 2)
		if (*a == type) {
			*v = a[1];
			return true;
		}
	return false;
}
