// SPDX-License-Identifier: MIT
#include "end.hpp"

extern "C" {

// Ends the process with status at once: no handler, no destructor.
[[noreturn]] void _Exit(int status) noexcept
{
	console::end(status);
}

[[noreturn, gnu::alias("_Exit")]] void _exit(int status) noexcept;

} // extern "C"
