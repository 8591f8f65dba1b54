// SPDX-License-Identifier: MIT
// POSIX's strerror_r, which <string.h> names so without _GNU_SOURCE: the
// message into buf, cut to fit; EINVAL for a value with none, ERANGE where
// buf is too small.
#include "text.hpp"

extern "C" {
const char *__console_errmsg(int e);
char *__strerror_r(int e, char *buf, size_t n);

int __xpg_strerror_r(int e, char *buf, size_t n)
{
	const char *m = __console_errmsg(e);
	if (!m) {
		__strerror_r(e, buf, n);
		return 22;
	}
	size_t len = strlen(m);
	if (n) {
		size_t k = len < n - 1 ? len : n - 1;
		memcpy(buf, m, k);
		buf[k] = 0;
	}
	return n <= len ? 34 : 0;
}
}
