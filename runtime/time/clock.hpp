// SPDX-License-Identifier: MIT
// What the clocks share: the vDSO's functions where the kernel maps them,
// else the system calls.
#pragma once

#include "sys.hpp"
#include "time.hpp"

extern "C" {
using __console_clock_fn = int (*)(int, timespec *);
// clock_gettime's and clock_getres's result: 0, or -errno.
long __console_clock(int id, timespec *ts, bool res);
long __console_sleep(int id, int flags, const timespec *req, timespec *rem);
#ifdef CONSOLE_TIME64
long __console_clock64(int id, __console::timespec64 *ts, bool res);
long __console_sleep64(int id, int flags, const __console::timespec64 *req, __console::timespec64 *rem);
#endif
}
