// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// Where glibc's inline isalpha and the rest find the thread's class table,
// indexable from -128.
extern "C" const unsigned short **__ctype_b_loc()
{
	return &__console_locale->__ctype_b;
}
