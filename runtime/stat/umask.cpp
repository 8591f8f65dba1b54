// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Sets the mode bits that new files go without: the ones before.
mode_t __umask(mode_t mask)
{
	return static_cast<mode_t>(call3(nr_umask, mask & 0777, 0, 0));
}

CONSOLE_ALIAS(__umask, umask, mode_t)(mode_t);
