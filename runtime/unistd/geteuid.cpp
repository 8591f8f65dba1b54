// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// The effective user id; it cannot fail. Where the family has it as a call's
// second result, that.
uid_t __geteuid()
{
#ifdef CONSOLE_SYS_SECOND
	return static_cast<uid_t>(call_second(nr_geteuid));
#else
	return static_cast<uid_t>(call3(nr_geteuid, 0, 0, 0));
#endif
}

CONSOLE_ALIAS(__geteuid, geteuid, uid_t)();
