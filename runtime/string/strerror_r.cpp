// SPDX-License-Identifier: MIT
// GNU's strerror_r: the message itself where errnum has one, else
// "Unknown error N" in buf, cut to its size as snprintf cuts.
#include "text.hpp"

extern "C" const char *__console_errmsg(int e);

extern "C" char *__strerror_r(int e, char *buf, size_t n)
{
	if (const char *m = __console_errmsg(e))
		return const_cast<char *>(m);
	char text[sizeof "Unknown error -2147483648"];
	size_t len = static_cast<size_t>(__console_decimal(text, "Unknown error ", e) - text);
	if (n) {
		size_t k = len < n - 1 ? len : n - 1;
		memcpy(buf, text, k);
		buf[k] = 0;
	}
	return buf;
}

extern "C" [[gnu::weak, gnu::alias("__strerror_r")]] char *strerror_r(int e, char *buf, size_t n);
