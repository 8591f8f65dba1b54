// SPDX-License-Identifier: MIT
// Converts the *inleft bytes at *in to the descriptor's codeset at *out,
// moving both on over what was converted: 0 (no conversion here is
// irreversible), or (size_t)-1 with errno EILSEQ at a bad character, EINVAL
// at an unfinished one at the end of the input, E2BIG where the output is
// full. A null input ends the conversion (none of these has shift states).
#include "iconv/iconv.hpp"

using namespace __console;

namespace {

size_t fail(int e)
{
	*__errno_location() = e;
	return mb_error;
}

} // namespace

extern "C" size_t iconv(conversion *cd, char **in, size_t *inleft, char **out, size_t *outleft)
{
	if (!in || !*in)
		return 0;
	while (*inleft) {
		auto s = reinterpret_cast<const unsigned char *>(*in);
		unsigned wc;
		size_t used;
		if (cd->from == ucs4) {
			if (*inleft < 4)
				return fail(EINVAL);
			__builtin_memcpy(&wc, s, 4);
			used = 4;
		} else {
			__console_mbstate st = {};
			used = __console_mb_decode(&wc, s, *inleft, &st, cd->from == utf_8);
			if (used == mb_partial)
				return fail(EINVAL);
			if (used == mb_error)
				return used;
			if (!used)
				used = 1;
		}
		char buf[6];
		size_t n = 4;
		if (cd->to == ucs4)
			__builtin_memcpy(buf, &wc, 4);
		else if ((n = __console_mb_encode(buf, wc, cd->to == utf_8)) == mb_error)
			return n;
		if (n > *outleft)
			return fail(E2BIG);
		for (size_t i = 0; i < n; ++i)
			(*out)[i] = buf[i];
		*out += n;
		*outleft -= n;
		*in += used;
		*inleft -= used;
	}
	return 0;
}
