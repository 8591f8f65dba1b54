// SPDX-License-Identifier: MIT
#include "format.hpp"

namespace __console_printf {
namespace {

bool drop(sink &)
{
	return false;
}

[[noreturn]] bool overflow(sink &)
{
	__chk_fail();
}

} // namespace

// At most n - 1 bytes and a terminating null into s, read as how says;
// strict: more is a fortified overflow.
int to_buffer(char *s, size_t n, const char *fmt, __builtin_va_list ap, unsigned how, bool strict)
{
	sink o{s, n ? n - 1 : 0, 0, 0, strict ? overflow : drop, nullptr, false};
	int r = vformat(o, fmt, ap, how);
	if (n)
		s[o.len] = 0;
	return r;
}

} // namespace __console_printf
