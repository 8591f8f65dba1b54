// SPDX-License-Identifier: MIT
#include "console.hpp"
#include "sys.hpp"

namespace console {

// Writes zero-terminated text to fd 1, measured first by slen, so s must not be null.
std::size_t slen(const char *s) noexcept
{
	const char *p = s;
	while (*p)		// nextchar
		++p;
	return p - s;		// finished
}

long sprint(const char *s) noexcept
{
	return sys::call3(sys::nr_write, 1, reinterpret_cast<long>(s), slen(s));
}

long sprintLF(const char *s) noexcept
{
	// Kept because the line feed's own result is dropped: "hi" written whole gives 2, not 3.
	long r = sprint(s);
	sprint("\n");
	return r;
}

} // namespace console
