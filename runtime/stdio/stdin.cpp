// SPDX-License-Identifier: MIT
// Standard input: line-buffered on a terminal, in a buffer of its own.
#include "stdio.hpp"

namespace {
char buffer[unget + buffer_size];
FILE in = {.flags = f_nowr, .buf = buffer + unget, .bufend = buffer + unget + buffer_size,
	   .fd = 0, .own = buffer + unget};
} // namespace

FILE *stdin = &in;
