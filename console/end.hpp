// SPDX-License-Identifier: MIT
// Ending the process, for quit and for a return from main.
#pragma once

#include "sys.hpp"

namespace console {

// exit_group with status; should it come back (a seccomp rule), exit, which
// ends a single-threaded process as well; then a trap, never a fall-through.
[[noreturn]] inline void end(long status) noexcept
{
	sys::call3(sys::nr_exit_group, status, 0, 0);
	sys::call3(sys::nr_exit, status, 0, 0);
	__builtin_trap();
}

} // namespace console
