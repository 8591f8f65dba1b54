// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// Where glibc's inline toupper finds the thread's table, indexable from -128.
extern "C" const int **__ctype_toupper_loc()
{
	return &__console_locale->__ctype_toupper;
}
