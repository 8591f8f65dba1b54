// SPDX-License-Identifier: MIT
#include "stdio.hpp"

namespace {
FILE error = {2};
}

extern "C" {
FILE *stderr = &error;
}
