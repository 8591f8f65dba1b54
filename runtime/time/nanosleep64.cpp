// SPDX-License-Identifier: MIT
#include "clock.hpp"

#ifdef CONSOLE_TIME64
// nanosleep with 64-bit seconds: a relative sleep, -errno turned into errno and -1.
extern "C" int __nanosleep64(const __console::timespec64 *req, __console::timespec64 *rem)
{
	long r = __console_sleep64(0, 0, req, rem);
	if (r < 0) {
		*__errno_location() = static_cast<int>(-r);
		return -1;
	}
	return 0;
}
#endif
