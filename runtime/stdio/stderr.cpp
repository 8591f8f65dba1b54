// SPDX-License-Identifier: MIT
// Standard error: unbuffered, each call's bytes in one write.
#include "stdio.hpp"

namespace {
char cell;
FILE error = {.flags = f_nord | f_unbuf, .buf = &cell, .bufend = &cell + 1, .fd = 2};
} // namespace

FILE *stderr = &error;
