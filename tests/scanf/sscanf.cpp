// SPDX-License-Identifier: MIT
// sscanf's conversions against glibc's results: each row's count and what
// it stored, through sscanf, vsscanf and their __isoc99_ names in turn.
// Built with -DREFERENCE against glibc it prints the rows of sscanf.inc
// instead (natively, and again with -m32 for the rows that depend on
// long's size). The exit status is 1 where any fails.
#include "text.hpp"

#ifndef REFERENCE
using size_t = decltype(sizeof 0);
extern "C" {
int sscanf(const char *, const char *, ...);
int vsscanf(const char *, const char *, __builtin_va_list);
void free(void *);
}
#endif
extern "C" {
int __isoc99_sscanf(const char *, const char *, ...);
int __isoc99_vsscanf(const char *, const char *, __builtin_va_list);
}

namespace {

// An input, a format, and what each pointer after it points to: i int,
// u unsigned, l long, L long long, h short, c signed char, z size_t, f
// float, d double, p void *, s char[32], w wchar_t[8], m char * from %m,
// k one from %3mc.
struct row {
	const char *in, *fmt, *types;
};

const row rows[] = {
	// Counts: EOF where the input ends before anything is stored.
	{"", "%d", "i"}, {"", "", ""}, {"", " ", ""}, {" ", "%d", "i"}, {"", "abc", ""}, {"x", "abc", ""},
	{"12 34", "%d%d", "ii"}, {"12", "%d%d", "ii"}, {"1", "%*d%d", "i"}, {"", "%*d", ""}, {"x", "%d", "i"},
	{"1 2 3", "%d %*d %d", "ii"}, {"12 34", "%2$d %1$d", "ii"}, {"5", "%n%d", "ii"}, {"7", "%d%n%n", "iii"},
	// Integers: bases, prefixes, signs, widths, sizes.
	{"0x1A", "%x%n", "ii"}, {"0xg", "%x%n", "ii"}, {"0x", "%i%n", "ii"}, {"08", "%i%n", "ii"},
	{"-0x1a", "%i%n", "ii"}, {"017", "%i", "i"}, {"0x1", "%1x%n", "ii"}, {"0x1", "%2x%n", "ii"},
	{"0x1", "%3x%n", "ii"}, {"-1", "%u", "u"}, {"300", "%hhd", "c"}, {"70000", "%hd", "h"},
	{"+", "%d%n", "ii"}, {"-x", "%d%n", "ii"}, {"+5", "%d", "i"}, {"077", "%o", "i"}, {"89", "%o%n", "ii"},
	{"123456", "%2d%3d%n", "iii"}, {"FF", "%X", "i"}, {"-2147483648", "%d", "i"}, {"12", "%zd%n", "zi"},
	{"12", "%lln", "L"}, {"12", "%hhn%d", "ci"}, {"\t\n 7", "%d", "i"}, {"9223372036854775807", "%lld", "L"},
	{"-9223372036854775809", "%lld", "L"}, {"18446744073709551615", "%llu", "L"}, {"0", "%p", "p"},
	{"-12", "%jd", "L"}, {"12", "%td", "z"},
	// Floating: glibc's choice of characters, then strtod's reading.
	{"1e", "%f%n", "fi"}, {"1e+", "%lf%n", "di"}, {"1e+x", "%lf%n", "di"}, {".", "%f%n", "fi"},
	{".5", "%f%n", "fi"}, {"-", "%f%n", "fi"}, {"- 1", "%f%n", "fi"}, {"nan", "%f%n", "fi"},
	{"nax", "%f%n", "fi"}, {"infinity", "%f%n", "fi"}, {"infix", "%f%n", "fi"}, {"inf", "%f%n", "fi"},
	{"infx", "%f%n", "fi"}, {"INFINITYx", "%lf%n", "di"}, {"0x1.8p3", "%lf%n", "di"}, {"0x", "%lf%n", "di"},
	{"0xp", "%lf%n", "di"}, {"1.5e3x", "%3lf%n", "di"}, {"1.5e3x", "%5lf%n", "di"}, {"-nan(12)", "%lf%n", "di"},
	{"1,5", "%lf%n", "di"}, {"3.4028236e38", "%f", "f"}, {"1e-50", "%f", "f"}, {"2.5 3.5", "%e %lg", "fd"},
	{"1.000000000000000000000000000000000000000000000000000001", "%lf", "d"}, {"-0", "%le", "d"},
	{"1e400", "%lG%n", "di"}, {"0x1p-1074", "%la", "d"}, {"12.5", "%A %n", "fi"}, {"-inf", "%E", "f"},
	// Strings, characters and sets.
	{"abc def", "%s%n", "si"}, {"abc def", "%2s%n", "si"}, {"   abc", "%s%n", "si"}, {"abc", "%c%n", "si"},
	{"abc", "%2c%n", "si"}, {"ab", "%5c%n", "si"}, {" a", "%c%n", "si"}, {" a", " %c%n", "si"},
	{"abc]def", "%[a-c]%n", "si"}, {"]abc", "%[]a]%n", "si"}, {"a-b", "%[-a]%n", "si"}, {"xyz", "%[^y]%n", "si"},
	{"xyz", "%[a-]%n", "si"}, {"zb", "%[z-a]%n", "si"}, {"abc", "%2[abc]%n", "si"}, {"abc", "%[abc", "s"},
	{"", "%[abc]", "s"}, {"d", "%[abc]%n", "si"}, {"a b", "%*s %s", "s"}, {"abc", "%ms", "m"},
	{"abc", "%m[x]", "m"}, {"", "%ms", "m"}, {"abcd", "%3mc", "k"}, {"xyz ab", "%3mc %m[a-z]", "km"},
	{"a\xe9z", "%ls%n", "wi"}, {"\xe9z", "%lc%n", "wi"}, {"abc", "%ls%n", "wi"}, {"abc d", "%S%n", "wi"},
	{"abc", "%3lc%n", "wi"}, {"abc", "%C%n", "wi"}, {"abc", "%l[ab]%n", "wi"},
	// Literals, %% and white space.
	{"%", "%%%n", "i"}, {" %", "%%%n", "i"}, {"x", "%%", ""}, {"", "%%", ""}, {"12abc", "%dabc%n", "ii"},
	{"12 abc", "%d abc%n", "ii"}, {"12abd", "%dabc%n", "ii"}, {"12  ", "%d %n", "ii"}, {"12", "%5", "i"},
	{"12", "%y", "i"}, {"  ", " %n", "i"}, {"a\tb", "a b%n", "i"}, {"a", "a%", ""},
};

// Rows whose results depend on long's size: sscanf.inc has them twice.
const row sized[] = {
	{"4294967296", "%d", "i"}, {"99999999999999999999", "%ld%n", "li"}, {"-9223372036854775809", "%ld", "l"},
	{"4294967296", "%u", "u"}, {"ffffffffff", "%p", "p"}, {"-1", "%lu", "l"}, {"12345678901", "%zu", "z"},
};

// One pointer's object, filled so that what is not stored shows.
union object {
	int i;
	unsigned u;
	long l;
	long long ll;
	short h;
	signed char c;
	size_t z;
	float f;
	double d;
	void *p;
	char s[32];
	wchar_t w[8];
	char *m;
};

void fill(object &o, char type)
{
	for (char &b : o.s)
		b = '#';
	switch (type) {
	case 'i': o.i = -7; break;
	case 'u': o.u = 7; break;
	case 'l': o.l = -7; break;
	case 'L': o.ll = -7; break;
	case 'h': o.h = -7; break;
	case 'c': o.c = -7; break;
	case 'z': o.z = 7; break;
	case 'f': o.f = -7; break;
	case 'd': o.d = -7; break;
	case 'p': o.p = nullptr; break;
	case 'w':
		for (wchar_t &w : o.w)
			w = '#';
		break;
	case 'm':
	case 'k': o.m = o.s; break;
	}
}

u64 bits(float v)
{
	unsigned b;
	__builtin_memcpy(&b, &v, sizeof b);
	return b;
}

u64 bits(double v)
{
	u64 b;
	__builtin_memcpy(&b, &v, sizeof b);
	return b;
}

// A float's or double's bits; a NaN as its sign alone, since the ABIs'
// NaNs differ (strtod's test has their payloads).
void floating(line &o, u64 b, int size)
{
	u64 sign = 1ull << (size - 1), inf = size == 32 ? 0xffull << 23 : 0x7ffull << 52;
	if ((b & ~sign) > inf)
		o.str(b & sign ? "-nan" : "nan");
	else
		o.str("0x").hex(b);
}

void show(line &o, object &x, char type)
{
	o.put(' ');
	switch (type) {
	case 'i': o.dec(x.i); break;
	case 'u': o.dec(x.u); break;
	case 'l': o.dec(x.l); break;
	case 'L': o.dec(x.ll); break;
	case 'h': o.dec(x.h); break;
	case 'c': o.dec(x.c); break;
	case 'z': o.dec(static_cast<long long>(x.z)); break;
	case 'f':
	case 'd':
		floating(o, type == 'f' ? bits(x.f) : bits(x.d), type == 'f' ? 32 : 64);
		break;
	case 'p': o.str("0x").hex(reinterpret_cast<unsigned long>(x.p)); break;
	case 's': o.chars(x.s, 8); break;
	case 'w':
		for (wchar_t w : x.w)
			o.hex(static_cast<unsigned>(w)).put(',');
		break;
	case 'm':
	case 'k':
		if (x.m == x.s) {
			o.str("untouched");
		} else if (!x.m) {
			o.str("null");
		} else {
			o.chars(x.m, type == 'k' ? 3 : 8);
			free(x.m);
		}
		break;
	}
}

int through_v(int (*v)(const char *, const char *, __builtin_va_list), const char *in, const char *fmt, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	int n = v(in, fmt, ap);
	__builtin_va_end(ap);
	return n;
}

// Row r's results as a line of text, through the kth of the four names.
void run(line &o, const row &r, unsigned k)
{
	object x[4];
	for (unsigned i = 0, end = 0; i < 4; ++i)
		fill(x[i], (end |= !r.types[i]) ? 0 : r.types[i]);
	int n;
	if (k % 4 == 0)
		n = sscanf(r.in, r.fmt, &x[0], &x[1], &x[2], &x[3]);
	else if (k % 4 == 1)
		n = __isoc99_sscanf(r.in, r.fmt, &x[0], &x[1], &x[2], &x[3]);
	else
		n = through_v(k % 4 == 2 ? vsscanf : __isoc99_vsscanf, r.in, r.fmt, &x[0], &x[1], &x[2], &x[3]);
	o.dec(n);
	for (unsigned i = 0; r.types[i]; ++i)
		show(o, x[i], r.types[i]);
}

#ifndef REFERENCE
const char *const want[] = {
#include "sscanf.inc"
};
static_assert(sizeof want / sizeof want[0] == sizeof rows / sizeof rows[0] + sizeof sized / sizeof sized[0],
	      "a row of glibc's results for each row");
#endif

} // namespace

int main()
{
	line o;
	unsigned i = 0, failed = 0;
	const row *tables[] = {rows, sized};
	for (const row *t : tables) {
		unsigned n = t == rows ? sizeof rows / sizeof rows[0] : sizeof sized / sizeof sized[0];
#ifdef REFERENCE
		if (t == sized)
			o.str(sizeof(long) == 8 ? "#if __SIZEOF_LONG__ == 8" : "#else").write();
#endif
		for (unsigned k = 0; k < n; ++k, ++i) {
			line got;
			run(got, t[k], i);
#ifdef REFERENCE
			o.quoted(got.buf, sizeof got.buf).str(", // ").quoted(t[k].in, 20).put(' ').quoted(t[k].fmt, 20);
			o.write();
#else
			if (!same(got.buf, want[i])) {
				++failed;
				o.str("FAIL ").quoted(t[k].in, 30).put(' ').quoted(t[k].fmt, 30).str(": ").str(got.buf);
				o.str(", not ").str(want[i]).write();
			}
#endif
		}
	}
#ifdef REFERENCE
	if (sizeof(long) != 8)
		o.str("#endif").write();
#else
	o.str(failed ? "sscanf: failures: " : "sscanf: all ").dec(failed ? failed : i).write();
#endif
	return failed != 0;
}
