// SPDX-License-Identifier: MIT
#include "rlimit.hpp"

// As setrlimit64, from struct rlimit.
int __setrlimit(int resource, const rlimit *from)
{
#ifdef CONSOLE_RLIMIT64
	// Here rlimit derives from rlimit64, so no copy is needed.
	return __setrlimit64(resource, from);
#else
	// Widening maps rlim32_infinity to rlim64_infinity; a plain conversion would turn unlimited
	// into a finite limit.
	rlimit64 v = {rlimit_widen(from->rlim_cur), rlimit_widen(from->rlim_max)};
	return __setrlimit64(resource, &v);
#endif
}

CONSOLE_ALIAS(__setrlimit, setrlimit, int)(int, const rlimit *);
