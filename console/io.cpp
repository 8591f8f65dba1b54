// SPDX-License-Identifier: MIT
#include "console.hpp"
#include "sys.hpp"

namespace console {

long sread(char *buf, std::size_t n) noexcept
{
	return sys::call3(sys::nr_read, 0, reinterpret_cast<long>(buf), n);
}

// exit_group, not exit: plain exit would end only the calling thread.
void quit() noexcept
{
	sys::call1(sys::nr_exit_group, 0);
	__builtin_unreachable();
}

} // namespace console
