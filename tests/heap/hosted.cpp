// SPDX-License-Identifier: MIT
// The model test again, built hosted against the heap's own code under
// names of its own (tests/CMakeLists.txt), with a C library beside it.
#include "model.cpp"
