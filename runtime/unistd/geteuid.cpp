// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// The effective user id; it cannot fail.
uid_t __geteuid()
{
	return static_cast<uid_t>(fd_id(nr_geteuid));
}

CONSOLE_ALIAS(__geteuid, geteuid, uid_t)();
