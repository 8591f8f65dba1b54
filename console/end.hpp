// SPDX-License-Identifier: MIT
// Ending the process, for quit and for a return from main.
#pragma once

#include "sys.hpp"

namespace console {

// A fault where it stands, never a fall-through.
[[noreturn]] inline void trap() noexcept
{
#ifdef CONSOLE_TRAP
	sys::trap();
#else
	__builtin_trap();
#endif
}

// exit_group with status; should it come back (a seccomp rule), exit, which
// ends a single-threaded process as well; then a trap, never a fall-through.
[[noreturn]] inline void end(long status) noexcept
{
	sys::call3(sys::nr_exit_group, status, 0, 0);
	sys::call3(sys::nr_exit, status, 0, 0);
	trap();
}

} // namespace console
