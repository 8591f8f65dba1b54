// SPDX-License-Identifier: MIT
// -mabi=ieeelongdouble's long double on ppc64el: glibc's headers send
// sprintf, vsnprintf, strtold and frexpl to their binary128 names, which
// libstdc++'s other half calls too. Each line is what glibc prints.
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

namespace {

// vsnprintf, with a long double among other arguments.
int format(char *s, size_t n, const char *fmt, ...)
{
	va_list ap;
	va_start(ap, fmt);
	int r = vsnprintf(s, n, fmt, ap);
	va_end(ap);
	return r;
}

} // namespace

int main()
{
	static const char *const texts[] = {"0.1", "-1e4932", "0x1.ffffffffffffffffffffffffffffp16383",
		"1e-4950", "6.47517511943802511092443895822764655e-4966", "nan(0x12)", "-inf", "3.14159xyz"};
	char buf[256];
	for (const char *t : texts) {
		char *end;
		long double v = strtold(t, &end);
		sprintf(buf, "%s: %.36Lg %La [%s]", t, v, v, end);
		puts(buf);
	}
	char cut[20];
	int n = format(cut, sizeof cut, "%d %Lf %s %.3Le;", 7, 2.5L, "x", 1.0L / 3);
	sprintf(buf, "%d %s", n, cut);
	puts(buf);
	format(buf, sizeof buf, "%2$*1$.2Lf;%3$Lg", 12, 1e60L, -0.0L);
	puts(buf);
	int e;
	long double f = frexpl(0x1p-16440L, &e);
	sprintf(buf, "%La %d", f, e);
	puts(buf);
	f = frexpl(-48.0L, &e);
	sprintf(buf, "%La %d", f, e);
	puts(buf);
	return 0;
}
