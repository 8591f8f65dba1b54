// SPDX-License-Identifier: MIT
// The names of the vDSO's clock functions on this family, its prefix and
// the symbol version that the kernel gives them; where undefined, the
// system call alone.
#pragma once

#define CONSOLE_VDSO_PREFIX "__kernel_"
#define CONSOLE_VDSO_VERSION "LINUX_2.6.39"
