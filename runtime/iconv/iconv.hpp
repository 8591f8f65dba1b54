// SPDX-License-Identifier: MIT
// A conversion descriptor: the codesets there are to convert between.
#pragma once

#include "multibyte/mb.hpp"

namespace __console {
// ASCII, UTF-8, and wchar_t's UCS-4 in the machine's byte order.
enum codeset : unsigned char { ascii, utf_8, ucs4 };

struct conversion {
	codeset from, to;
};
} // namespace __console

// One descriptor for each pair, so that none is allocated.
extern "C" __console::conversion __console_conversions[3][3];
