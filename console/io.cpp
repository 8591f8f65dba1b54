// SPDX-License-Identifier: MIT
#include "console.hpp"
#include "end.hpp"

namespace console {

// Reads input and ends the process by bare system calls; a failed read returns -errno.
long sread(char *buf, std::size_t n) noexcept
{
	return sys::call3(sys::nr_read, 0, reinterpret_cast<long>(buf), n);
}

void quit() noexcept
{
	end(0);
}

} // namespace console
