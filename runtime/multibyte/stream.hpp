// SPDX-License-Identifier: MIT
// Wide characters on byte streams, as the stdio members read and write
// them: in the thread's LC_CTYPE's encoding, a byte at a time.
#pragma once

#include "multibyte/mb.hpp"

struct FILE;

extern "C" {
int getc(FILE *);
int putc(int, FILE *);
int ungetc(int, FILE *);
}

namespace __console {
constexpr unsigned weof = 0xffffffffu;
}
