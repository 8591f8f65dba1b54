// SPDX-License-Identifier: MIT
// random()'s values, as glibc's rand gives them.
#include "random.hpp"

extern "C" int rand()
{
	return static_cast<int>(__console_random_next());
}
