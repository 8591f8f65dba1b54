// SPDX-License-Identifier: MIT
#include "clock.hpp"

// Splits us into whole seconds and leftover nanoseconds: 1500000 gives 1 and 500000000.
extern "C" int __nanosleep(const timespec *req, timespec *rem);

extern "C" int usleep(unsigned us)
{
	timespec ts{};
	ts.tv_sec = static_cast<__console::time_t>(us / 1000000);
	ts.tv_nsec = static_cast<long>(us % 1000000 * 1000);
	return __nanosleep(&ts, nullptr);
}
