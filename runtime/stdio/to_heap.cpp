// SPDX-License-Identifier: MIT
#include "format.hpp"

namespace __console_printf {
namespace {

// Twice the block, or the rest dropped where the heap has no more.
bool grow(sink &o)
{
	void *p = realloc(o.buf, o.cap * 2);
	if (!p)
		return false;
	o.buf = static_cast<char *>(p);
	o.cap *= 2;
	return true;
}

} // namespace

// asprintf's: a block from malloc, *s, or -1 and *s null.
int to_heap(char **s, const char *fmt, __builtin_va_list ap, bool fortify)
{
	sink o{static_cast<char *>(malloc(128)), 128, 0, 0, grow, nullptr, false};
	int r = o.buf ? vformat(o, fmt, ap, fortify) : -1;
	if (r >= 0 && (o.len < o.cap || grow(o)) && !o.failed) {
		o.buf[o.len] = 0;
		*s = o.buf;
		return r;
	}
	free(o.buf);
	*s = nullptr;
	return -1;
}

} // namespace __console_printf
