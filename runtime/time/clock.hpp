// SPDX-License-Identifier: MIT
// What the clocks share: the vDSO's functions where the kernel maps them,
// else the system calls.
#pragma once

#include "time.hpp"

extern "C" {
using __console_clock_fn = int (*)(int, timespec *);
// clock_gettime's and clock_getres's result: 0, or -errno.
long __console_clock(int id, timespec *ts, bool res);
long __console_sleep(int id, int flags, const timespec *req, timespec *rem);
}
