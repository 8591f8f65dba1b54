// SPDX-License-Identifier: MIT
#include "format.hpp"

namespace __console_printf {

// Copied into the chunk; a full one is drained, and once a drain gives up
// the rest is only counted.
void emit(sink &o, const char *s, size_t n)
{
	o.total += n;
	while (n) {
		if (o.len == o.cap && (o.failed || !o.drain(o))) {
			o.failed = true;
			return;
		}
		size_t k = o.cap - o.len < n ? o.cap - o.len : n;
		// Runs are short: a loop beats a call.
		char *d = o.buf + o.len;
		for (size_t i = 0; i < k; ++i)
			d[i] = s[i];
		o.len += k, s += k, n -= k;
	}
}

void pad(sink &o, char c, size_t n)
{
	char run[32];
	__builtin_memset(run, c, sizeof run);
	for (; n > sizeof run; n -= sizeof run)
		emit(o, run, sizeof run);
	emit(o, run, n);
}

void open(sink &o, const spec &sp, const char *pre, size_t np, size_t n)
{
	size_t w = sp.width > 0 ? static_cast<size_t>(sp.width) : 0;
	if (!(sp.flags & (left | zero)) && w > n)
		pad(o, ' ', w - n);
	emit(o, pre, np);
	if ((sp.flags & (left | zero)) == zero && w > n)
		pad(o, '0', w - n);
}

void close(sink &o, const spec &sp, size_t n)
{
	if ((sp.flags & left) && sp.width > 0 && static_cast<size_t>(sp.width) > n)
		pad(o, ' ', static_cast<size_t>(sp.width) - n);
}

const char *sign(const spec &sp, bool neg)
{
	return neg ? "-" : sp.flags & plus ? "+" : sp.flags & space ? " " : "";
}

} // namespace __console_printf
