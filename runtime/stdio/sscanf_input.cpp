// SPDX-License-Identifier: MIT
#include "scan.hpp"

namespace {

// Lets the scanning engine read a string: next and back move one cursor, which lives in
// __console_vsscan's frame for the length of the call.
int next(void *self)
{
	const unsigned char *&p = *static_cast<const unsigned char **>(self);
	// The null is not stepped over, so reads at the end keep giving -1; unsigned bytes keep 0xff
	// as 255, distinct from it.
	return *p ? *p++ : -1;
}

void back(int, void *self)
{
	// Steps back without looking at the character, so a next that took one must come first; the
	// engine's reader never puts EOF back.
	--*static_cast<const unsigned char **>(self);
}

} // namespace

int __console_vsscan(const char *s, const char *fmt, __builtin_va_list ap)
{
	const unsigned char *p = reinterpret_cast<const unsigned char *>(s);
	__console_scan_input in{next, back, &p};
	return __console_vscan(&in, fmt, ap);
}
