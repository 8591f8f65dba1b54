// SPDX-License-Identifier: MIT
#include <console/console.hpp>

#include "runtime.hpp"

// libsupc++'s, where the program links it anyway; named weakly, so that the
// runtime's own calls never bring it in.
namespace std {
[[gnu::noreturn, gnu::weak]] void terminate() noexcept;
}

void __console_terminate(const char *msg)
{
	if (&std::terminate) {
		console::sys::call3(console::sys::nr_write, 2, reinterpret_cast<long>(msg),
			static_cast<long>(console::slen(msg)));
		std::terminate();
	}
	__console_die(msg);
}
