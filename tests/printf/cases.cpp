// SPDX-License-Identifier: MIT
// The case table (cases.def, and the long double rows of the ABI's format):
// each row's format and arguments through snprintf, against the text that
// glibc printed for it. Built with -DPRINTF_GLIBC against glibc, it prints
// the rows again with glibc's text, which is how the table is made.
#include "decl.hpp"

namespace {

int failed, rows;

void put(const char *s)
{
	printf("%s", s);
}

// s as a C string literal's contents.
void quoted(const char *s, int n)
{
	char b[8];
	for (int i = 0; i < n; ++i) {
		unsigned char c = static_cast<unsigned char>(s[i]);
		if (c == '"' || c == '\\')
			snprintf(b, sizeof b, "\\%c", c);
		else if (c < 32 || c > 126)
			snprintf(b, sizeof b, "\\%03o", c);
		else
			snprintf(b, sizeof b, "%c", c);
		put(b);
	}
}

bool same(const char *a, const char *b, int n)
{
	for (int i = 0; i < n; ++i)
		if (a[i] != b[i])
			return false;
	return !b[n];
}

char got[6000];

#ifndef PRINTF_GLIBC
template <class... T> void row(int line, const char *want, const char *fmt, T... v)
{
	int n = snprintf(got, sizeof got, fmt, v...);
	++rows;
	if (n < 0 || n >= static_cast<int>(sizeof got) || !same(got, want, n)) {
		++failed;
		printf("line %d: \"%s\": got %d \"", line, fmt, n);
		quoted(got, n > 0 && n < static_cast<int>(sizeof got) ? n : 0);
		printf("\", want \"%s\"\n", want);
	}
}
#endif

} // namespace

// A row: format, glibc's text, arguments. The generator writes the text
// from its own output.
#ifdef PRINTF_GLIBC
#define C(fmt, want, ...) \
	do { \
		int n = snprintf(got, sizeof got, fmt, ##__VA_ARGS__); \
		printf("C(%s, \"", #fmt); \
		quoted(got, n); \
		printf("\"%s%s)\n", "" #__VA_ARGS__[0] ? ", " : "", #__VA_ARGS__); \
		(void)want; \
	} while (0);
#else
#define C(fmt, want, ...) row(__LINE__, want, fmt, ##__VA_ARGS__);
#endif

int main()
{
#ifdef PRINTF_TABLE
	// The generator: one table, its header first.
	put("// SPDX-License-Identifier: MIT\n// format, glibc's text, arguments (made by cases.cpp -DPRINTF_GLIBC)\n");
#include PRINTF_TABLE
#else
#include "cases.def"
#if __LDBL_MANT_DIG__ == 64 && __LDBL_MIN_EXP__ == -16381
#include "x87.def"
#elif __LDBL_MANT_DIG__ == 64
#include "m68k.def"
#elif __LDBL_MANT_DIG__ == 113
#include "quad.def"
#elif __LDBL_MANT_DIG__ == 106
#include "ibm.def"
#else
#include "double.def"
#endif
#endif
#ifndef PRINTF_GLIBC
	printf("%d rows, %d failed\n", rows, failed);
#endif
	return failed != 0;
}
