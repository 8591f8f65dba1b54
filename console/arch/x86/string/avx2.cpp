// SPDX-License-Identifier: MIT
// The functions thirty-two bytes at a time, where the processor has AVX2
// (this file alone is built for it).
#include "avx2.hpp"
#include "variants.hpp"

CONSOLE_X86_DEFINE(avx2)
