// SPDX-License-Identifier: MIT
// An entry of the auxiliary vector, where the family keeps it (tp.hpp), as
// libgcc asks for the processor's features: 0 and ENOENT where there is none.
#include "runtime.hpp"
#include "tp.hpp"

#ifdef CONSOLE_AUXV
extern "C" int *__errno_location();

extern "C" unsigned long __getauxval(unsigned long type)
{
	unsigned long v;
	if (__console_auxval(type, &v))
		return v;
	*__errno_location() = 2;
	return 0;
}
#endif
