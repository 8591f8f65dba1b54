// SPDX-License-Identifier: MIT
#include "runtime.hpp"

// A fortified copy found its destination too small.
extern "C" void __chk_fail()
{
	__console_die("*** buffer overflow detected ***: terminated\n");
}
