// SPDX-License-Identifier: MIT
// MB_CUR_MAX: the longest character of the thread's LC_CTYPE, 6 in UTF-8
// as glibc counts it (sequences up to 0x7fffffff).
#include "locale/locale.hpp"

extern "C" size_t __ctype_get_mb_cur_max()
{
	return __console::utf8() ? 6 : 1;
}
