// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// wc in upper case: ASCII's mapping, every other character as it is.
extern "C" unsigned towupper(unsigned wc)
{
	return wc < 128 ? static_cast<unsigned>(__console_ctype.upper[wc + 128]) : wc;
}
