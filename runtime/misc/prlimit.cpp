// SPDX-License-Identifier: MIT
#include "rlimit.hpp"

// As prlimit64, of struct rlimit: where that is 32-bit, a limit before
// that it cannot hold is EOVERFLOW, though the new one is set.
int __prlimit(pid_t pid, int resource, const rlimit *to, rlimit *from)
{
#ifdef CONSOLE_RLIMIT64
	return __prlimit64(pid, resource, to, from);
#else
	rlimit64 wide_to, wide_from;
	if (to)
		wide_to = {rlimit_widen(to->rlim_cur), rlimit_widen(to->rlim_max)};
	if (__prlimit64(pid, resource, to ? &wide_to : nullptr, from ? &wide_from : nullptr) < 0)
		return -1;
	if (!from)
		return 0;
	const unsigned long long was[] = {wide_from.rlim_cur, wide_from.rlim_max};
	unsigned long *into[] = {&from->rlim_cur, &from->rlim_max};
	for (int i = 0; i < 2; ++i) {
		if (was[i] == rlim64_infinity)
			*into[i] = rlim32_infinity;
		else if (was[i] >= rlim32_infinity) {
			*__errno_location() = static_cast<int>(console::sys::e_overflow);
			return -1;
		} else
			*into[i] = static_cast<unsigned long>(was[i]);
	}
	return 0;
#endif
}

CONSOLE_ALIAS(__prlimit, prlimit, int)(pid_t, int, const rlimit *, rlimit *);
