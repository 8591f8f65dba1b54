// SPDX-License-Identifier: MIT
// What the tables' programs share: a line of text built up and written,
// through glibc's stdio where the program is built against glibc to make
// the tables (REFERENCE), else through the console routines.
#pragma once

#ifdef REFERENCE
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#else
#include <console/console.hpp>
extern "C" int *__errno_location();
#define errno (*__errno_location())
#endif

namespace {

using u64 = unsigned long long;

struct line {
	char buf[4096];
	unsigned n = 0;

	line &put(char c)
	{
		if (n + 1 < sizeof buf)
			buf[n++] = c;
		buf[n] = 0;
		return *this;
	}
	line &str(const char *s)
	{
		while (*s)
			put(*s++);
		return *this;
	}
	// s quoted as a C string, for the tables: len characters at most.
	line &quoted(const char *s, unsigned len)
	{
		put('"');
		for (unsigned i = 0; i < len && s[i]; ++i) {
			unsigned char c = static_cast<unsigned char>(s[i]);
			if (c < ' ' || c >= 0x7f || c == '"' || c == '\\')
				str("\\x").hex(c, 2).str(i + 1 < len && is_hex(s[i + 1]) ? "\" \"" : "");
			else
				put(static_cast<char>(c));
		}
		return put('"');
	}
	// Up to n characters of s, to its NUL, between brackets; ~NN for a
	// byte that would need quoting.
	line &chars(const char *s, unsigned n)
	{
		put('[');
		for (unsigned i = 0; i < n && s[i]; ++i) {
			unsigned char c = static_cast<unsigned char>(s[i]);
			if (c < ' ' || c >= 0x7f || c == '"' || c == '\\' || c == '~')
				put('~').hex(c, 2);
			else
				put(static_cast<char>(c));
		}
		return put(']');
	}
	line &hex(u64 v, int digits = 1)
	{
		char d[16];
		int k = 0;
		do
			d[k++] = "0123456789abcdef"[v & 15];
		while ((v >>= 4) || k < digits);
		while (k)
			put(d[--k]);
		return *this;
	}
	line &dec(long long v)
	{
		u64 u = v < 0 ? 0 - static_cast<u64>(v) : static_cast<u64>(v);
		char d[20];
		int k = 0;
		do
			d[k++] = static_cast<char>('0' + u % 10);
		while (u /= 10);
		if (v < 0)
			put('-');
		while (k)
			put(d[--k]);
		return *this;
	}
	void write()
	{
		put('\n');
#ifdef REFERENCE
		fputs(buf, stdout);
#else
		console::sprint(buf);
#endif
		n = 0;
		buf[0] = 0;
	}
	static bool is_hex(char c)
	{
		return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
	}
};

[[maybe_unused]] bool same(const char *a, const char *b)
{
	while (*a && *a == *b)
		++a, ++b;
	return *a == *b;
}

} // namespace
