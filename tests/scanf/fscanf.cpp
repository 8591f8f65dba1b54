// SPDX-License-Identifier: MIT
// The stream forms against glibc's results: fscanf, vfscanf and their
// __isoc99_ names on a temporary file, and what is left to read after each,
// which shows the one character that glibc puts back; with an argument,
// the scanf or vscanf of that name on standard input ("12 34abc"), then
// the rest of it. Built with
// -DREFERENCE against glibc it prints the rows of fscanf.inc instead. The
// exit status is 1 where any fails.
#include "text.hpp"

#ifndef REFERENCE
struct FILE;
extern "C" {
extern FILE *stdin;
FILE *tmpfile();
int fputs(const char *, FILE *);
void rewind(FILE *);
int fclose(FILE *);
int getc(FILE *);
int fscanf(FILE *, const char *, ...);
int vfscanf(FILE *, const char *, __builtin_va_list);
int scanf(const char *, ...);
int vscanf(const char *, __builtin_va_list);
}
#endif
extern "C" {
int __isoc99_fscanf(FILE *, const char *, ...);
int __isoc99_vfscanf(FILE *, const char *, __builtin_va_list);
int __isoc99_scanf(const char *, ...);
int __isoc99_vscanf(const char *, __builtin_va_list);
}

namespace {

struct row {
	const char *in, *fmt;
	bool number;	// the first pointer an int's, else a char[16]'s; the second an int's
};

const row rows[] = {
	{"12abc", "%d", true}, {"-x", "%d", true}, {"0x", "%x", true}, {"0xg", "%i", true}, {"-", "%d%n", true},
	{"abc   d", "%s ", false}, {"  ", "%d", true}, {"", "%d", true}, {"ab]c", "%[a-z]%n", false},
	{"xyz", "%2c%n", false}, {"%%q", "%%%n", true}, {"12 34", "%d%d", true}, {"7 x", "%d x%n", true},
	{"42", "%*d%n", true},
};

int through_v(int (*v)(FILE *, const char *, __builtin_va_list), FILE *f, const char *fmt, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	int n = v(f, fmt, ap);
	__builtin_va_end(ap);
	return n;
}

int through_v(int (*v)(const char *, __builtin_va_list), const char *fmt, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	int n = v(fmt, ap);
	__builtin_va_end(ap);
	return n;
}

// The count, what was stored, and the rest of f, as a line.
void report(line &o, int n, const row &r, int a, const char *s, int b, FILE *f)
{
	o.dec(n).put(' ');
	if (r.number)
		o.dec(a);
	else
		o.chars(s, 16);
	o.put(' ').dec(b).str(" rest ");
	char rest[64];
	unsigned k = 0;
	for (int c; k + 1 < sizeof rest && (c = getc(f)) != -1;)
		rest[k++] = static_cast<char>(c);
	rest[k] = 0;
	o.chars(rest, k);
}

#ifndef REFERENCE
const char *const want[] = {
#include "fscanf.inc"
};
static_assert(sizeof want / sizeof want[0] == sizeof rows / sizeof rows[0] + 1, "a result for each row");
#endif

// Whether got is row i's result; in the reference, printed as one.
bool check(line &o, line &got, unsigned i)
{
#ifdef REFERENCE
	o.quoted(got.buf, sizeof got.buf).str(", // ").dec(i).write();
	return true;
#else
	if (same(got.buf, want[i]))
		return true;
	o.str("FAIL ").dec(i).str(": ").str(got.buf).str(", not ").str(want[i]).write();
	return false;
#endif
}

} // namespace

int main(int argc, char **argv)
{
	line o;
	unsigned failed = 0, n = sizeof rows / sizeof rows[0];
	if (argc > 1) {
		const char *name = argv[1];
		int a = -7, b = -7, k;
		if (same(name, "scanf"))
			k = scanf("%d%n", &a, &b);
		else if (same(name, "vscanf"))
			k = through_v(vscanf, "%d%n", &a, &b);
		else if (same(name, "__isoc99_scanf"))
			k = __isoc99_scanf("%d%n", &a, &b);
		else
			k = through_v(__isoc99_vscanf, "%d%n", &a, &b);
		line got;
		report(got, k, row{"", "", true}, a, "", b, stdin);
		return !check(o, got, n);
	}
	for (unsigned i = 0; i < n; ++i) {
		const row &r = rows[i];
		FILE *f = tmpfile();
		if (!f || fputs(r.in, f) < 0)
			return 1;
		rewind(f);
		int a = -7, b = -7;
		char s[16] = "###############";
		void *first = r.number ? static_cast<void *>(&a) : s;
		int got_n = i % 3 == 0	 ? fscanf(f, r.fmt, first, &b)
			    : i % 3 == 1 ? __isoc99_fscanf(f, r.fmt, first, &b)
					 : through_v(i % 2 ? vfscanf : __isoc99_vfscanf, f, r.fmt, first, &b);
		line got;
		report(got, got_n, r, a, s, b, f);
		failed += !check(o, got, i);
		fclose(f);
	}
#ifndef REFERENCE
	o.str(failed ? "fscanf: failures: " : "fscanf: all ").dec(failed ? failed : n).write();
#endif
	return failed != 0;
}
