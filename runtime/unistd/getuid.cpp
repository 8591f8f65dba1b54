// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// The real user id; it cannot fail.
uid_t __getuid()
{
	return static_cast<uid_t>(call3(nr_getuid, 0, 0, 0));
}

CONSOLE_ALIAS(__getuid, getuid, uid_t)();
