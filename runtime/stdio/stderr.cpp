// SPDX-License-Identifier: MIT
// Standard error: unbuffered, each call's bytes in one write.
#include "stdio.hpp"

namespace {
FILE error = {.flags = f_nord | f_unbuf, .buf = &error.one, .bufend = &error.one + 1, .fd = 2};
} // namespace

FILE *stderr = &error;
