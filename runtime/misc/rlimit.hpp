// SPDX-License-Identifier: MIT
// struct rlimit as glibc lays it out: struct rlimit64 where long is 64-bit
// (or rlim_t is, RV32); else of 32-bit values, unlimited at the ABI's
// RLIM_INFINITY, which a 64-bit limit past it reads as.
#pragma once

#include "fd.hpp"

using rlimit64 = __console_rlimit64;
#if __SIZEOF_LONG__ == 8 || defined(CONSOLE_SYS_OFF64)
#define CONSOLE_RLIMIT64 1
struct rlimit : rlimit64 {};
#else
struct rlimit {
	unsigned long rlim_cur, rlim_max;
};
#endif

extern "C" {
int __getrlimit64(int resource, rlimit64 *to);
int __setrlimit64(int resource, const rlimit64 *from);
int __getrlimit(int resource, rlimit *to);
int __setrlimit(int resource, const rlimit *from);
int __prlimit(pid_t pid, int resource, const rlimit *to, rlimit *from);
}

namespace {

#ifdef CONSOLE_SYS_RLIM32_INFINITY
enum : unsigned long { rlim32_infinity = CONSOLE_SYS_RLIM32_INFINITY };
#else
enum : unsigned long { rlim32_infinity = ~0UL };
#endif
enum : unsigned long long { rlim64_infinity = ~0ULL };

#ifndef CONSOLE_RLIMIT64
// A 32-bit limit as a 64-bit one: RLIM_INFINITY unlimited.
inline unsigned long long rlimit_widen(unsigned long v)
{
	return v == rlim32_infinity ? static_cast<unsigned long long>(rlim64_infinity) : v;
}
#endif

} // namespace
