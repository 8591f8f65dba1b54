// SPDX-License-Identifier: MIT
#include "end.hpp"
#include "runtime.hpp"

// A thread_local object's destructor. The one thread ends with the process,
// so it runs at exit, with the static objects' destructors, last first.
extern "C" int __cxa_thread_atexit(void (*fn)(void *), void *obj, void *)
{
	if (__console_atexit(fn, obj))
		console::trap();
	return 0;
}
