// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// Where glibc's inline tolower finds the thread's table, indexable from -128.
extern "C" const int **__ctype_tolower_loc()
{
	return &__console_locale->__ctype_tolower;
}
