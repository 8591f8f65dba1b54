// SPDX-License-Identifier: MIT
// Standard output: line-buffered on a terminal, else fully buffered, in a
// buffer of its own that takes no memory from the heap.
#include "stdio.hpp"

namespace {
char buffer[buffer_size];
FILE out = {.flags = f_nord, .buf = buffer, .bufend = buffer + buffer_size, .fd = 1,
	    .own = buffer};
} // namespace

FILE *stdout = &out;
