// SPDX-License-Identifier: MIT
// The 64-bit clocks of a 32-bit time_t's ABI, on the kernel's 64-bit time
// calls, or the 32-bit ones widened where the kernel has none (ENOSYS).
#include "clock.hpp"

#ifdef CONSOLE_TIME64
using namespace __console;

long __console_clock64(int id, timespec64 *ts, bool res)
{
	using namespace console::sys;
	long long k[2];
	long r = call3(res ? nr_clock_getres64 : nr_clock_gettime64, id, reinterpret_cast<long>(k), 0);
	if (r == -38) {
		timespec t;
		r = __console_clock(id, &t, res);
		k[0] = t.tv_sec;
		k[1] = t.tv_nsec;
	}
	if (r == 0) {
		ts->tv_sec = k[0];
		ts->tv_nsec = static_cast<long>(k[1]);
		ts->pad = 0;
	}
	return r;
}

long __console_sleep64(int id, int flags, const timespec64 *req, timespec64 *rem)
{
	using namespace console::sys;
	long long k[2] = {req->tv_sec, req->tv_nsec}, left[2] = {0, 0};
	long r = call6(nr_clock_nanosleep64, id, flags, reinterpret_cast<long>(k), reinterpret_cast<long>(left), 0, 0);
	if (r == -4 && rem) {	// EINTR: what was left
		rem->tv_sec = left[0];
		rem->tv_nsec = static_cast<long>(left[1]);
		rem->pad = 0;
	}
	return r;
}
#endif
