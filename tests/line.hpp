// SPDX-License-Identifier: MIT
// Lines of text and numbers for the C library's tests, which print their
// results to be compared with glibc's: the same source builds against
// glibc for the reference, and as a program of its own.
#pragma once

#include <console/console.hpp>

namespace line {

// a and b are the same text.
inline bool is(const char *a, const char *b)
{
	while (*a && *a == *b)
		++a, ++b;
	return *a == *b;
}

inline char buf[8192];
inline unsigned long used;

inline void flush()
{
	buf[used] = 0;
	console::sprint(buf);
	used = 0;
}

inline void put(const char *s)
{
	for (; *s; ++s) {
		if (used == sizeof buf - 1)
			flush();
		buf[used++] = *s;
	}
}

// The bytes of s, n of them, any byte that is not printable as \ooo.
inline void bytes(const char *s, unsigned long n)
{
	for (unsigned long i = 0; i < n; ++i) {
		unsigned char c = static_cast<unsigned char>(s[i]);
		char t[5] = {static_cast<char>(c), 0};
		if (c < 32 || c > 126 || c == '\\') {
			t[0] = '\\';
			t[1] = static_cast<char>('0' + (c >> 6));
			t[2] = static_cast<char>('0' + (c >> 3 & 7));
			t[3] = static_cast<char>('0' + (c & 7));
		}
		put(t);
	}
}

inline void num(long long v)
{
	char t[24];
	int n = 0;
	unsigned long long u = v < 0 ? 0 - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
	do
		t[n++] = static_cast<char>('0' + u % 10);
	while (u /= 10);
	if (v < 0)
		t[n++] = '-';
	char r[24];
	for (int i = 0; i < n; ++i)
		r[i] = t[n - 1 - i];
	r[n] = 0;
	put(r);
}

inline void hex(unsigned long long v)
{
	char t[17];
	for (int i = 15; i >= 0; --i, v >>= 4)
		t[i] = "0123456789abcdef"[v & 15];
	t[16] = 0;
	put(t);
}

// A check's line, "ok   what" or "FAIL what"; failures counts the latter.
inline int failures;

inline void check(const char *what, bool ok)
{
	put(ok ? "ok   " : "FAIL ");
	put(what);
	put("\n");
	failures += !ok;
}

} // namespace line
