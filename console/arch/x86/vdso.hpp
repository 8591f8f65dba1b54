// SPDX-License-Identifier: MIT
// The names of the vDSO's clock functions on this family, its prefix and
// the symbol version that the kernel gives them; where undefined, the
// system call alone.
#pragma once

// Either word size; i386's __vdso_clock_gettime takes the 32-bit timespec
// that glibc's time_t there has.
#define CONSOLE_VDSO_PREFIX "__vdso_"
#define CONSOLE_VDSO_VERSION "LINUX_2.6"
