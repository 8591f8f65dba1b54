// SPDX-License-Identifier: MIT
#include "format.hpp"
#include "runtime.hpp"

namespace __console_printf {
namespace {

bool hand(sink &o)
{
	const char *s = o.buf;
	size_t n = o.len;
	o.len = 0;
	while (n) {
		long r = console::sys::call3(console::sys::nr_write, *static_cast<int *>(o.to),
			reinterpret_cast<long>(s), static_cast<long>(n));
		if (r <= 0) {
			if (r < 0)
				*__errno_location() = static_cast<int>(-r);
			return false;
		}
		s += r;
		n -= static_cast<size_t>(r);
	}
	return true;
}

} // namespace

// dprintf's: chunks straight to the descriptor.
int to_fd(int fd, const char *fmt, __builtin_va_list ap, bool fortify)
{
	char chunk[512];
	sink o{chunk, sizeof chunk, 0, 0, hand, &fd, false};
	int r = vformat(o, fmt, ap, fortify);
	if (o.len && !o.failed)
		o.failed = !hand(o);
	return o.failed ? -1 : r;
}

} // namespace __console_printf
