// SPDX-License-Identifier: MIT
#include <console/console.hpp>

#include "runtime.hpp"

// Writes msg to fd 2, ignoring a short or failed write, then aborts.
void __console_die(const char *msg)
{
	console::sys::call3(console::sys::nr_write, 2, reinterpret_cast<long>(msg),
		static_cast<long>(console::slen(msg)));
	abort();
}
