// SPDX-License-Identifier: MIT
// Standard output: line-buffered on a terminal, else fully buffered, in a
// buffer of its own that takes no memory from the heap.
#include "stdio.hpp"

namespace {
char buffer[unget + buffer_size];
// No wider than its members: the compiler would align it for vectors, and
// pad the program's data to match.
[[gnu::aligned(alignof(FILE))]] FILE out = {.flags = f_nord, .buf = buffer + unget, .bufend = buffer + unget + buffer_size,
	    .fd = 1, .own = buffer + unget};
} // namespace

FILE *stdout = &out;
