// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// f line-buffered.
void setlinebuf(FILE *f)
{
	setvbuf(f, nullptr, 1, 0);
}
