// SPDX-License-Identifier: MIT
// strtold_l for -mabi=ieeelongdouble's long double, where long double
// itself is IBM's pair: libstdc++'s name for it.
#include "float.hpp"

#ifdef CONSOLE_IEEE128
extern "C" __console_ieee128 __strtoieee128_l(const char *s, char **end, struct __locale_struct *)
{
	__console_float v;
	constexpr __console_float_format quad{113, -16382, 16383, 11600};
	char *e = __console_strtox(s, &quad, &v);
	if (end)
		*end = e;
	quad_bits q = binary128_bits(v, {0x7fff8ull << 44, 0});
	u64 w[2] = {q.lo, q.hi};
	__console_ieee128 r;
	__builtin_memcpy(&r, w, sizeof r);
	return r;
}
#endif
