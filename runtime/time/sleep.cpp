// SPDX-License-Identifier: MIT
// The seconds left where a signal cut the sleep short, errno kept otherwise.
#include "clock.hpp"

extern "C" int __nanosleep(const timespec *req, timespec *rem);

extern "C" unsigned sleep(unsigned seconds)
{
	int saved = *__errno_location();
	timespec ts{};
	ts.tv_sec = static_cast<__console::time_t>(seconds);
	if (__nanosleep(&ts, &ts))
		return static_cast<unsigned>(ts.tv_sec);
	*__errno_location() = saved;
	return 0;
}
