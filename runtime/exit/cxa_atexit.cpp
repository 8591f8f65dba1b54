// SPDX-License-Identifier: MIT
#include "end.hpp"
#include "runtime.hpp"

// A static object's destructor, to run at exit. Compilers ignore the result,
// so a registration that cannot be kept ends the process here, loudly,
// rather than losing the destructor quietly at exit.
extern "C" int __cxa_atexit(void (*fn)(void *), void *arg, void *)
{
	if (__console_atexit(fn, arg))
		console::trap();
	return 0;
}
