// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// wc in lower case: ASCII's mapping, every other character as it is.
extern "C" unsigned towlower(unsigned wc)
{
	return wc < 128 ? static_cast<unsigned>(__console_ctype.lower[wc + 128]) : wc;
}
