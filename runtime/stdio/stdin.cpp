// SPDX-License-Identifier: MIT
// Standard input: line-buffered on a terminal, in a buffer of its own.
#include "stdio.hpp"

namespace {
char buffer[buffer_size];
FILE in = {.flags = f_nowr, .buf = buffer, .bufend = buffer + buffer_size, .fd = 0,
	   .own = buffer};
} // namespace

FILE *stdin = &in;
