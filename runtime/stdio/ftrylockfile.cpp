// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// flockfile that never waits: 0, it always succeeds.
extern "C" int ftrylockfile(FILE *)
{
	return 0;
}
