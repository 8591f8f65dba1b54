// SPDX-License-Identifier: MIT
// A collation key where collation is code point order: the string itself.
#pragma once

namespace __console {
// s copied to d where n holds it and its terminator; its length either way.
template <class C> decltype(sizeof 0) collation_key(C *d, const C *s, decltype(sizeof 0) n)
{
	decltype(sizeof 0) len = 0;
	while (s[len])
		++len;
	if (len < n)
		for (decltype(sizeof 0) i = 0; i <= len; ++i)
			d[i] = s[i];
	return len;
}
} // namespace __console
