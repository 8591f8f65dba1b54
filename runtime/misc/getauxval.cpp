// SPDX-License-Identifier: MIT
// An entry of the auxiliary vector, as libgcc asks for the processor's
// features (AArch64's atomics): 0 and ENOENT where there is none.
#include "runtime.hpp"

extern "C" int *__errno_location();

extern "C" unsigned long __getauxval(unsigned long type)
{
	for (const unsigned long *a = __console_auxv; a && *a; a += 2)
		if (*a == type)
			return a[1];
	*__errno_location() = 2;
	return 0;
}
