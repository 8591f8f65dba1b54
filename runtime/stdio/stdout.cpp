// SPDX-License-Identifier: MIT
// Standard output as the unbuffered stream of descriptor 1, beside stderr.
#include "stdio.hpp"

namespace {
FILE output = {1};
}

extern "C" {
FILE *stdout = &output;
}
