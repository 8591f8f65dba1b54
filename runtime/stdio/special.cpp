// SPDX-License-Identifier: MIT
#include "format.hpp"

namespace __console_printf {

// inf and nan take the sign, the + and space flags and the width, never
// the 0 flag.
bool special(sink &o, const spec &sp, const fp &v)
{
	if (v.k == finite)
		return false;
	const char *s = v.k == nan ? sp.flags & upper ? "NAN" : "nan" : sp.flags & upper ? "INF" : "inf";
	const char *pre = sign(sp, v.neg);
	spec t = sp;
	t.flags &= ~zero;
	size_t np = *pre ? 1 : 0;
	open(o, t, pre, np, np + 3);
	emit(o, s, 3);
	close(o, t, np + 3);
	return true;
}

} // namespace __console_printf
