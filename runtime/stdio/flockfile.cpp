// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// f locked for this thread: there is one thread, so nothing to do.
extern "C" void flockfile(FILE *) {}
