// SPDX-License-Identifier: MIT
// What <assert.h> calls when an assertion fails: glibc's line on fd 2,
// "NAME: FILE:LINE: FUNCTION: Assertion `EXPR' failed.", then abort.
#include "runtime.hpp"

namespace {

// A line of any length, in as few writes as the buffer allows: one, as a rule.
struct line {
	char buf[256];
	unsigned n = 0;

	void flush()
	{
		console::sys::call3(console::sys::nr_write, 2, reinterpret_cast<long>(buf), n);
		n = 0;
	}
	line &operator<<(const char *s)
	{
		for (; *s; ++s) {
			if (n == sizeof buf)
				flush();
			buf[n++] = *s;
		}
		return *this;
	}
	line &operator<<(unsigned v)
	{
		char d[11] = {};
		int i = 10;
		do
			d[--i] = static_cast<char>('0' + v % 10);
		while (v /= 10);
		return *this << d + i;
	}
};

const char *base(const char *path)
{
	const char *b = path;
	for (; *path; ++path)
		if (*path == '/')
			b = path + 1;
	return b;
}

} // namespace

extern "C" [[noreturn]] void __assert_fail(const char *expr, const char *file, unsigned lineno,
	const char *fn)
{
	line l;
	const char *name = __console_argv0 ? base(__console_argv0) : "";
	if (*name)
		l << name << ": ";
	l << file << ":" << lineno << ": ";
	if (fn)
		l << fn << ": ";
	l << "Assertion `" << expr << "' failed.\n";
	l.flush();
	abort();
}
