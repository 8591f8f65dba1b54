// SPDX-License-Identifier: MIT
// The functions sixty-four bytes at a time, where the processor has
// AVX-512 with its byte instructions (this file alone is built for them).
#include "avx512bw.hpp"
#include "variants.hpp"

CONSOLE_X86_DEFINE(avx512bw)
