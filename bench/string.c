/* SPDX-License-Identifier: MIT */
/* The memory and string functions at 8, 64, 512 and 4096 bytes and 1 MiB,
   with both buffers aligned to 64 and with neither (the first 3 bytes past,
   the second 17), in processor cycles per call: the least of many samples,
   each a run of calls through a pointer, so that the compiler calls what the
   C library has. The same source is built on each C library. A line each:
     FUNCTION SIZE a|u CYCLES */
#include <stdio.h>
#include <string.h>
#include <strings.h>

#define MIB (1 << 20)
#define SAMPLES 1000

static unsigned char a[MIB + 4096] __attribute__((aligned(4096)));
static unsigned char b[MIB + 4096] __attribute__((aligned(4096)));
static volatile unsigned long sink;

typedef unsigned long (*case_fn)(unsigned char *, unsigned char *, size_t);

static void *(*volatile copy)(void *, const void *, size_t) = memcpy;
static void *(*volatile move)(void *, const void *, size_t) = memmove;
static void *(*volatile set)(void *, int, size_t) = memset;
static int (*volatile cmp)(const void *, const void *, size_t) = memcmp;
static int (*volatile bcmp_)(const void *, const void *, size_t) = bcmp;
static void *(*volatile chr)(const void *, int, size_t) = memchr;
static size_t (*volatile len)(const char *) = strlen;
static char *(*volatile schr)(const char *, int) = strchr;
static int (*volatile scmp)(const char *, const char *) = strcmp;
static int (*volatile sncmp)(const char *, const char *, size_t) = strncmp;

static unsigned long do_memcpy(unsigned char *p, unsigned char *q, size_t n)
{
	return (unsigned long)copy(p, q, n);
}
static unsigned long do_memmove(unsigned char *p, unsigned char *q, size_t n)
{
	return (unsigned long)move(p, q, n);
}
static unsigned long do_memset(unsigned char *p, unsigned char *q, size_t n)
{
	(void)q;
	return (unsigned long)set(p, 'a', n);
}
static unsigned long do_memcmp(unsigned char *p, unsigned char *q, size_t n)
{
	return (unsigned long)cmp(p, q, n);
}
static unsigned long do_bcmp(unsigned char *p, unsigned char *q, size_t n)
{
	return (unsigned long)bcmp_(p, q, n);
}
static unsigned long do_memchr(unsigned char *p, unsigned char *q, size_t n)
{
	(void)q;
	return (unsigned long)chr(p, 'z', n);
}
static unsigned long do_strlen(unsigned char *p, unsigned char *q, size_t n)
{
	(void)q;
	(void)n;
	return len((char *)p);
}
static unsigned long do_strchr(unsigned char *p, unsigned char *q, size_t n)
{
	(void)q;
	(void)n;
	return (unsigned long)schr((char *)p, 'z');
}
static unsigned long do_strcmp(unsigned char *p, unsigned char *q, size_t n)
{
	(void)n;
	return (unsigned long)scmp((char *)p, (char *)q);
}
static unsigned long do_strncmp(unsigned char *p, unsigned char *q, size_t n)
{
	return (unsigned long)sncmp((char *)p, (char *)q, n);
}

static const struct {
	const char *name;
	case_fn run;
} cases[] = {
	{"memcpy", do_memcpy}, {"memmove", do_memmove}, {"memset", do_memset},
	{"memcmp", do_memcmp}, {"bcmp", do_bcmp}, {"memchr", do_memchr},
	{"strlen", do_strlen}, {"strchr", do_strchr}, {"strcmp", do_strcmp},
	{"strncmp", do_strncmp},
};
static const size_t sizes[] = {8, 64, 512, 4096, MIB};

static unsigned long long now(void)
{
	return __builtin_ia32_rdtsc();
}

static char *num(char *o, unsigned long long v)
{
	char d[24], *q = d;
	do
		*q++ = (char)('0' + v % 10);
	while (v /= 10);
	while (q != d)
		*o++ = *--q;
	return o;
}

int main(void)
{
	for (size_t i = 0; i < sizeof cases / sizeof *cases; i++)
		for (size_t j = 0; j < sizeof sizes / sizeof *sizes; j++)
			for (int u = 0; u < 2; u++) {
				size_t n = sizes[j];
				unsigned char *p = a + (u ? 3 : 0), *q = b + (u ? 17 : 0);
				/* Equal strings of n bytes, with nothing that is looked for. */
				for (size_t k = 0; k <= n; k++)
					p[k] = q[k] = 'a' + k % 23;
				p[n] = q[n] = 0;
				/* A sample is some 32 KiB of work, or one call: short, so
				   that some fall where nothing else runs, and long enough
				   that reading the clock is a small part of it. */
				size_t calls = n >= 32768 ? 1 : 32768 / n;
				unsigned long long best = ~0ull;
				unsigned long s = 0;
				for (int k = 0; k < SAMPLES; k++) {
					unsigned long long t = now();
					for (size_t c = 0; c < calls; c++)
						s += cases[i].run(p, q, n);
					t = now() - t;
					if (t < best)
						best = t;
				}
				sink = s;
				/* Hundredths of a cycle per call. */
				unsigned long long h = best * 100 / calls;
				char line[80], *o = line;
				for (const char *c = cases[i].name; *c;)
					*o++ = *c++;
				*o++ = ' ';
				o = num(o, n);
				*o++ = ' ';
				*o++ = u ? 'u' : 'a';
				*o++ = ' ';
				o = num(o, h / 100);
				*o++ = '.';
				*o++ = (char)('0' + h / 10 % 10);
				*o++ = (char)('0' + h % 10);
				*o++ = '\n';
				*o = 0;
				fputs(line, stderr);
			}
	return 0;
}
