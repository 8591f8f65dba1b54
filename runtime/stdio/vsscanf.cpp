// SPDX-License-Identifier: MIT
#include "scan.hpp"

namespace {

int next(void *self)
{
	const unsigned char *&p = *static_cast<const unsigned char **>(self);
	return *p ? *p++ : -1;
}

void back(int, void *self)
{
	--*static_cast<const unsigned char **>(self);
}

} // namespace

// The name that glibc's headers call it by; vsscanf itself a weak alias.
extern "C" int __isoc99_vsscanf(const char *s, const char *fmt, __builtin_va_list ap)
{
	const unsigned char *p = reinterpret_cast<const unsigned char *>(s);
	__console_scan_input in{next, back, &p};
	return __console_vscan(&in, fmt, ap);
}

extern "C" [[gnu::weak, gnu::alias("__isoc99_vsscanf")]] int vsscanf(const char *, const char *, __builtin_va_list);
