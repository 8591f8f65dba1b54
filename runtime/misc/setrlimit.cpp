// SPDX-License-Identifier: MIT
#include "rlimit.hpp"

namespace {

#ifndef CONSOLE_RLIMIT64
// A 32-bit limit as a 64-bit one: RLIM_INFINITY unlimited.
unsigned long long widen(unsigned long v)
{
	return v == rlim32_infinity ? static_cast<unsigned long long>(rlim64_infinity) : v;
}
#endif

} // namespace

// As setrlimit64, from struct rlimit.
int __setrlimit(int resource, const rlimit *from)
{
#ifdef CONSOLE_RLIMIT64
	return __setrlimit64(resource, from);
#else
	rlimit64 v = {widen(from->rlim_cur), widen(from->rlim_max)};
	return __setrlimit64(resource, &v);
#endif
}

CONSOLE_ALIAS(__setrlimit, setrlimit, int)(int, const rlimit *);
