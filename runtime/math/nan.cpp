// SPDX-License-Identifier: MIT
#include "exact.hpp"

namespace m = __console::math;

// A quiet NaN whose payload is the tag's number.
extern "C" double nan(const char *tag)
{
	return m::nan<double>(tag);
}
