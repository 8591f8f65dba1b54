// SPDX-License-Identifier: MIT
#include "tempname.hpp"

using size_t = decltype(sizeof 0);
using ssize_t = __PTRDIFF_TYPE__;

extern "C" {
int *__errno_location();
ssize_t __getrandom(void *buf, size_t n, unsigned flags);
}

// Tries name after name in place, so on return tmpl holds the last one tried, taken or not.
int __console_tempname(char *tmpl, int (*make)(const char *))
{
	static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
	size_t len = 0;
	while (tmpl[len])
		++len;
	bool ok = len >= 6;
	// With fewer than six bytes len - 6 wraps, but ok is already false, so the loop reads nothing.
	for (size_t i = len - 6; ok && i < len; ++i)
		ok = tmpl[i] == 'X';
	if (!ok) {
		*__errno_location() = 22;
		return -1;
	}
	// Names already taken leave EEXIST in errno; the caller's value goes back once make succeeds.
	int saved = *__errno_location();
	char *x = tmpl + len - 6;
	// 62^3 tries, as glibc's.
	for (int attempt = 0; attempt < 62 * 62 * 62; ++attempt) {
		unsigned long long v = 0;
		// 62^6 values, and none past the last whole multiple of them.
		const unsigned long long span = 62ull * 62 * 62 * 62 * 62 * 62, fair = ~0ull - ~0ull % span;
		// Draws at or past fair are made again, so that v % 62 favours no letter.
		do {
			if (__getrandom(&v, sizeof v, 0) != sizeof v)
				v = v * 6364136223846793005ull + 1442695040888963407ull + static_cast<unsigned long long>(attempt);
		} while (v >= fair);
		// Base 62 digits, lowest first: v = 63 gives "bbaaaa".
		for (int i = 0; i < 6; ++i, v /= 62)
			x[i] = letters[v % 62];
		int r = make(tmpl);
		if (r >= 0) {
			*__errno_location() = saved;
			return r;
		}
		if (*__errno_location() != 17)	// EEXIST
			return -1;
	}
	*__errno_location() = 17;
	return -1;
}
