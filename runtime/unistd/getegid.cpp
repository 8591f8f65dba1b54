// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// The effective group id; it cannot fail. Where the family has it as a call's
// second result, that.
gid_t __getegid()
{
#ifdef CONSOLE_SYS_SECOND
	return static_cast<gid_t>(call_second(nr_getegid));
#else
	return static_cast<gid_t>(call3(nr_getegid, 0, 0, 0));
#endif
}

CONSOLE_ALIAS(__getegid, getegid, gid_t)();
