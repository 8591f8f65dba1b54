// SPDX-License-Identifier: MIT
// n64 makes its system calls as o32 does, under numbers of its own.
#include "../mipsel/sys.hpp"
