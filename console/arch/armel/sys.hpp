// SPDX-License-Identifier: MIT
// armel makes the same EABI system calls as armhf: the two differ only in how
// floating point is passed, which no routine uses.
#include "../armhf/sys.hpp"
