// SPDX-License-Identifier: MIT
// glibc's own <stdio.h>, built at -O2, where getc_unlocked, putc_unlocked,
// feof_unlocked and ferror_unlocked are inline reads of FILE's members and
// calls of __uflow and __overflow: copied input and the flags as they come.
#include <stdio.h>

namespace {

// v in decimal and a space, a byte at a time.
void put(unsigned long v)
{
	char d[24], *p = d;
	do
		*p++ = static_cast<char>('0' + v % 10);
	while (v /= 10);
	while (p != d)
		putchar_unlocked(*--p);
	putchar_unlocked(' ');
}

} // namespace

int main()
{
	FILE *f = fopen("stdio-inline.tmp", "w+");
	for (int i = 0; i < 5000; ++i)
		putc_unlocked('a' + i % 26, f);
	putc_unlocked('\n', f);
	rewind(f);
	unsigned long n = 0;
	unsigned sum = 0;
	for (int c; (c = getc_unlocked(f)) != EOF; ++n)
		sum = sum * 31 + static_cast<unsigned>(c);
	put(n);
	put(sum % 1000003);
	put(static_cast<unsigned long>(feof_unlocked(f)));
	put(static_cast<unsigned long>(ferror_unlocked(f)));
	putchar_unlocked('\n');
	fclose(f);
	remove("stdio-inline.tmp");
	for (const char *p = "inline\n"; *p; ++p)
		putchar_unlocked(*p);
	return 0;
}
