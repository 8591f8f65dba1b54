// SPDX-License-Identifier: MIT
// The functions sixteen bytes at a time: every x86-64, and i386 where the
// processor has SSE2 (this file alone is built for it there).
#include "sse2.hpp"
#include "variants.hpp"

CONSOLE_X86_DEFINE(sse2)
