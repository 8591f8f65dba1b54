// SPDX-License-Identifier: MIT
// The collation key of s is s itself: copied to d where n holds it and its
// terminator; its length either way.
#include "locale/xfrm.hpp"

using size_t = decltype(sizeof 0);

extern "C" size_t strxfrm(char *d, const char *s, size_t n)
{
	return __console::collation_key(d, s, n);
}
