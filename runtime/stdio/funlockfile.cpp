// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// flockfile undone: nothing to do.
extern "C" void funlockfile(FILE *) {}
