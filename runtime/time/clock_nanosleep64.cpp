// SPDX-License-Identifier: MIT
#include "clock.hpp"

#ifdef CONSOLE_TIME64
// Sleeps with 64-bit times and returns the error number itself; clock 3, a thread's processor
// time, gives EINVAL.
extern "C" int __clock_nanosleep_time64(int id, int flags, const __console::timespec64 *req,
					__console::timespec64 *rem)
{
	if (id == 3)
		return __console::einval;
	return static_cast<int>(-__console_sleep64(id, flags, req, rem));
}
#endif
