// SPDX-License-Identifier: MIT
// wc mapped by desc, from wctrans; as it is for no mapping.
#include "ctype/ctype.hpp"

extern "C" unsigned towlower(unsigned);
extern "C" unsigned towupper(unsigned);

extern "C" unsigned towctrans(unsigned wc, const int *desc)
{
	if (desc == __console_ctype.lower + 128)
		return towlower(wc);
	if (desc == __console_ctype.upper + 128)
		return towupper(wc);
	return wc;
}
