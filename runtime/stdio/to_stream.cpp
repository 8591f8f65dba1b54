// SPDX-License-Identifier: MIT
#include "format.hpp"

namespace __console_printf {
namespace {

bool hand(sink &o)
{
	bool ok = fwrite(o.buf, 1, o.len, static_cast<FILE *>(o.to)) == o.len;
	o.len = 0;
	return ok;
}

} // namespace

// Formatted in a chunk on the stack, which the stream is handed whole.
int to_stream(FILE *f, const char *fmt, __builtin_va_list ap, unsigned how)
{
	char chunk[512];
	sink o{chunk, sizeof chunk, 0, 0, hand, f, false};
	int r = vformat(o, fmt, ap, how);
	if (o.len && !o.failed)
		o.failed = !hand(o);
	return o.failed ? -1 : r;
}

} // namespace __console_printf
