// SPDX-License-Identifier: MIT
#include "float.hpp"

extern "C" double atof(const char *s)
{
	__console_float v;
	__console_strtox(s, &double_format, &v);
	return to_double(v);
}
