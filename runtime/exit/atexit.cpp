// SPDX-License-Identifier: MIT
#include "runtime.hpp"

static void call(void *fn)
{
	reinterpret_cast<void (*)()>(fn)();
}

// fn, to run at exit; nonzero where it cannot be registered.
extern "C" int atexit(void (*fn)())
{
	return __console_atexit(call, reinterpret_cast<void *>(fn));
}
