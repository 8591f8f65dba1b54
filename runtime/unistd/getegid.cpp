// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// The effective group id; it cannot fail.
gid_t __getegid()
{
	return static_cast<gid_t>(fd_id(nr_getegid));
}

CONSOLE_ALIAS(__getegid, getegid, gid_t)();
