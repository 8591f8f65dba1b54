// SPDX-License-Identifier: MIT
#include "rlimit.hpp"

namespace {

#ifndef CONSOLE_RLIMIT64
// A 64-bit limit as a 32-bit one: past it, unlimited.
unsigned long narrow(unsigned long long v)
{
	return v >= rlim32_infinity ? rlim32_infinity : static_cast<unsigned long>(v);
}
#endif

} // namespace

// As getrlimit64, into struct rlimit.
int __getrlimit(int resource, rlimit *to)
{
#ifdef CONSOLE_RLIMIT64
	return __getrlimit64(resource, to);
#else
	rlimit64 v;
	if (__getrlimit64(resource, &v) < 0)
		return -1;
	to->rlim_cur = narrow(v.rlim_cur);
	to->rlim_max = narrow(v.rlim_max);
	return 0;
#endif
}

CONSOLE_ALIAS(__getrlimit, getrlimit, int)(int, rlimit *);
