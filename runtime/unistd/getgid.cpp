// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// The real group id; it cannot fail.
gid_t __getgid()
{
	return static_cast<gid_t>(call3(nr_getgid, 0, 0, 0));
}

CONSOLE_ALIAS(__getgid, getgid, gid_t)();
