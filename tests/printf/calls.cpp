// SPDX-License-Identifier: MIT
// The family's entry points, one per run (calls.txt): what each returns,
// where its text goes, %n, %m, errors, and the fortified forms' ends.
#include "decl.hpp"
#include "../line.hpp"

namespace {

using line::is;

volatile size_t room = 8;	// unknown to the compiler
char writable_format[] = "%n\n";

} // namespace

int main(int argc, char **argv)
{
	const char *c = argc > 1 ? argv[1] : "";
	char b[16];
	if (is(c, "printf")) {
		int r = printf("%s %d\n", "out", 1);
		return r == 6 ? 0 : 1;
	}
	if (is(c, "fprintf"))
		return fprintf(stderr, "err %c\n", 'x') == 6 ? 0 : 1;
	if (is(c, "dprintf"))
		return dprintf(1, "fd %05.1f\n", 2.25) == 9 ? 0 : 1;
	if (is(c, "sprintf")) {
		int r = sprintf(b, "%x-%o", 255u, 8u);
		return printf("%d %s\n", r, b) < 0;
	}
	if (is(c, "snprintf")) {
		// The length it would have written, the text cut to fit.
		int r = snprintf(b, 5, "%s", "abcdefgh");
		int z = snprintf(nullptr, 0, "%d", 12345);
		int one = snprintf(b + 8, 1, "xyz");
		return printf("%d [%s] %d %d [%s]\n", r, b, z, one, b + 8) < 0;
	}
	if (is(c, "asprintf")) {
		char *s = nullptr;
		int r = asprintf(&s, "%0300d:%s", 7, "end");
		printf("%d %.3s %s\n", r, s, s + r - 5);
		free(s);
		return 0;
	}
	if (is(c, "n")) {
		signed char hh = 0;
		short h = 0;
		int i = 0;
		long l = 0;
		long long ll = 0;
		size_t z = 0;
		printf("abc%hhn%hn%n%ln%lln%zn:%s\n", &hh, &h, &i, &l, &ll, &z, "x");
		return printf("%d %d %d %ld %lld %d\n", hh, h, i, l, ll, static_cast<int>(z)) < 0;
	}
	if (is(c, "m")) {
		// strerror's text, whatever its words are for the ABI.
		char m[128], t[128];
		errno = 2;
		snprintf(m, sizeof m, "[%m] [%.9m] [%-40m]");
		const char *s = strerror(2);
		snprintf(t, sizeof t, "[%s] [%.9s] [%-40s]", s, s, s);
		return printf("%s\n", is(m, t) && errno == 2 ? "same" : m) < 0;
	}
	if (is(c, "cut")) {
		// A conversion cut off by the end of the format: -1, the rest kept.
		errno = 0;
		int r = snprintf(b, sizeof b, "ab%5");
		return printf("r %d [%s] %d\n", r, b, errno != 0) < 0;
	}
	if (is(c, "over")) {
		// A width or precision past INT_MAX: -1, what came before kept.
		int r = snprintf(b, sizeof b, "ab%2147483648d", 1);
		int e = errno;
		int q = snprintf(b + 8, 8, "c%.99999999999d", 1);
		return printf("r %d %d [%s] %d [%s]\n", r, e != 0, b, q, b + 8) < 0;
	}
	if (is(c, "wide"))
		return printf("[%lc]", 0x100) == -1 && errno ? 0 : 1;
	if (is(c, "sprintf_chk")) {
		// As _FORTIFY_SOURCE makes sprintf of a buffer of known size.
		__sprintf_chk(b, 1, room, "%s", "1234567");
		dprintf(1, "fits %s\n", b);
		__sprintf_chk(b, 1, room, "%s", "12345678");
		return 0;
	}
	if (is(c, "snprintf_chk")) {
		__snprintf_chk(b, 8, 1, room, "%s", "abcdefghijk");
		dprintf(1, "cut %s\n", b);
		__snprintf_chk(b, 9, 1, room, "%s", "x");
		return 0;
	}
	if (is(c, "printf_chk")) {
		int n = 0;
		// To stderr, which glibc does not buffer either.
		__fprintf_chk(stderr, 1, "rodata %n\n", &n);
		dprintf(1, "%d ", n);
		__fprintf_chk(stderr, 0, writable_format, &n);
		dprintf(1, "%d\n", n);
		__printf_chk(1, writable_format, &n);
		return 0;
	}
	if (is(c, "gap")) {
		// A position that no conversion names: fortified, the end.
		__fprintf_chk(stderr, 0, "%2$d\n", 1, 2);
		__fprintf_chk(stderr, 1, "%2$d\n", 1, 2);
		return 0;
	}
	return 2;
}
