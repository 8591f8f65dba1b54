// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// A quiet NaN whose payload is the tag's number.
extern "C" float nanf(const char *tag)
{
	return m::nan<float>(tag);
}
