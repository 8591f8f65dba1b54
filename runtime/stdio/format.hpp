// SPDX-License-Identifier: MIT
// The printf family's engine: a format's conversions into a sink, which
// collects them in a chunk and hands each full chunk on whole.
#pragma once
#include "bytes.hpp"
// Where the family reads a long double argument its own way, or two.
#if __has_include("va.hpp")
#include "va.hpp"
#endif

using size_t = decltype(sizeof 0);

extern "C" {
struct FILE;
extern FILE *stdout;
size_t fwrite(const void *, size_t, size_t, FILE *);
void *malloc(size_t);
void *realloc(void *, size_t);
void free(void *);
int *__errno_location();
char *strerror(int);
[[noreturn]] void __chk_fail();
[[noreturn]] void __console_die(const char *msg);
}

namespace __console_printf {

using u32 = unsigned;
using u64 = unsigned long long;

// Where the text goes: the chunk buf[0, cap), of which len is filled, and
// the bytes produced so far. drain empties a full chunk (a stream's write,
// a bigger heap block), or returns false where the rest is to be dropped.
struct sink {
	char *buf;
	size_t cap, len;
	u64 total;
	bool (*drain)(sink &);
	void *to;
	bool failed;
};

// A conversion's flags, width and precision (-1: none).
constexpr unsigned left = 1, plus = 2, space = 4, alt = 8, zero = 16, upper = 32;
struct form {
	unsigned flags;
	int width, prec;
	char conv;
};

// n bytes of s into the sink.
void emit(sink &o, const char *s, size_t n);
// n copies of c into the sink.
void pad(sink &o, char c, size_t n);
// The padding before a field of n bytes whose sign or prefix is pre (its
// length in np), that prefix, and the zeros that the 0 flag asks for.
void open(sink &o, const form &sp, const char *pre, size_t np, size_t n);
// The padding after a left-justified field of n bytes.
void close(sink &o, const form &sp, size_t n);

// A floating-point value taken apart: m * 2^exp, m in words (least first),
// and its class.
enum kind : unsigned char { finite, infinite, nan };
struct fp {
	u32 m[4];
	int exp;
	int bits;	// significant bits of the format, for %a
	kind k;
	bool neg;
	signed char lead;	// %a's leading-digit bits: 1, or 4 (x87, m68k)
};

fp split(double v);
fp split_long(long double v);

// %f %e %g and their capitals, correctly rounded.
void decimal(sink &o, const form &sp, const fp &v);
// %a and %A, as glibc prints each format.
void hex(sink &o, const form &sp, const fp &v);
// inf or nan with its sign and padding, where v is not finite.
bool special(sink &o, const form &sp, const fp &v);
// The sign's text for a conversion: "-", "+", " " or "".
const char *sign(const form &sp, bool neg);
// An exponent's text, letter, sign and at least least digits of x, ending
// at end: its start.
char *power(char *end, int x, char letter, int least);

// How the engine reads: fortified, a %n in a writable format, or a position
// that none names, ends the process; ieee128, long double arguments are
// binary128 (ppc64le's __ieee128), where long double is IBM's pair.
constexpr unsigned fortified = 1, ieee128 = 2;

// The engine: fmt's conversions of ap into o, read as how says. The total,
// or -1 with errno EOVERFLOW past INT_MAX, EINVAL or EILSEQ.
int vformat(sink &o, const char *fmt, __builtin_va_list ap, unsigned how);

// Whether p lies in a writable part of memory (not a read-only segment).
bool writable(const void *p);

// The sinks: a stream, a buffer of n bytes (snprintf's; strict: past it is
// a fortified overflow), a descriptor, a heap block.
int to_stream(FILE *f, const char *fmt, __builtin_va_list ap, unsigned how);
int to_buffer(char *s, size_t n, const char *fmt, __builtin_va_list ap, unsigned how, bool strict);
int to_fd(int fd, const char *fmt, __builtin_va_list ap, bool fortify);
int to_heap(char **s, const char *fmt, __builtin_va_list ap, bool fortify);

} // namespace __console_printf
