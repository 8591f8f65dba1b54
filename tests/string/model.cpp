// SPDX-License-Identifier: MIT
// The memory and string functions, and each variant of them that this
// processor runs, against a byte at a time: every length to 300 and a few
// large ones, every alignment of each pointer (of both together to 40
// bytes), the match or difference at every position, and each buffer
// against a page that is not mapped, after it and before it, so that any
// read past either end faults. Each failure is a line on standard output;
// the exit status is 1 where there is any.
#include <console/console.hpp>

#include "map.hpp"

using size_t = decltype(sizeof 0);

extern "C" {
void *memcpy(void *, const void *, size_t) noexcept;
void *memmove(void *, const void *, size_t) noexcept;
void *memset(void *, int, size_t) noexcept;
int memcmp(const void *, const void *, size_t) noexcept;
int bcmp(const void *, const void *, size_t) noexcept;
void *memchr(const void *, int, size_t) noexcept;
size_t strlen(const char *) noexcept;
char *strchr(const char *, int) noexcept;
int strcmp(const char *, const char *) noexcept;
int strncmp(const char *, const char *, size_t) noexcept;
[[noreturn]] void exit(int) noexcept;
}

namespace {

using move_fn = void *(*)(void *, const void *, size_t);
using set_fn = void *(*)(void *, int, size_t);
using cmp_fn = int (*)(const void *, const void *, size_t);
using chr_fn = void *(*)(const void *, int, size_t);
using len_fn = size_t (*)(const char *);
using schr_fn = char *(*)(const char *, int);
using scmp_fn = int (*)(const char *, const char *);
using sncmp_fn = int (*)(const char *, const char *, size_t);

// One way of doing them all: the public functions, or a variant's.
struct fns {
	const char *name;
	move_fn copy, move;
	set_fn set;
	cmp_fn cmp, bcmp;
	chr_fn chr;
	len_fn len;
	schr_fn schr;
	scmp_fn scmp;
	sncmp_fn sncmp;
};

} // namespace

#if defined(__x86_64__) || defined(__i386__)
#define VARIANT(v)                                                                   \
	extern "C" void *__console_memmove_##v(void *, const void *, size_t);        \
	extern "C" void *__console_memset_##v(void *, int, size_t);                  \
	extern "C" int __console_memcmp_##v(const void *, const void *, size_t);     \
	extern "C" void *__console_memchr_##v(const void *, int, size_t);            \
	extern "C" size_t __console_strlen_##v(const char *);                        \
	extern "C" char *__console_strchr_##v(const char *, int);                    \
	extern "C" int __console_strcmp_##v(const char *, const char *);             \
	extern "C" int __console_strncmp_##v(const char *, const char *, size_t);    \
	constexpr fns v##_fns = {#v, __console_memmove_##v, __console_memmove_##v,   \
		__console_memset_##v, __console_memcmp_##v, __console_memcmp_##v,    \
		__console_memchr_##v, __console_strlen_##v, __console_strchr_##v,    \
		__console_strcmp_##v, __console_strncmp_##v};
VARIANT(sse2)
VARIANT(avx2)
VARIANT(avx512bw)
#ifdef __i386__
VARIANT(word)
#endif
// What the processor has (bits: 1 SSE2, 2 AVX2, 16 AVX-512 BW), and from how many bytes a
// copy or fill is left to rep movsb and rep stosb.
extern "C" unsigned __console_x86_cpu();
extern "C" size_t __console_x86_rep;
#endif

namespace {

const fns public_fns = {"", memcpy, memmove, memset, memcmp, bcmp, memchr, strlen, strchr,
	strcmp, strncmp};

// Two arenas, each with an unmapped guard before it and after it.
constexpr size_t guard = 65536, arena = 4 * 65536;
unsigned char *x, *y;
unsigned char model[arena];

const fns *f;
int failures;

// Whether e is the end of an arena, past which a buffer has no room.
bool at_end(const unsigned char *e)
{
	return e == x + arena || e == y + arena;
}
const char *what;

void print(const char *s)
{
	console::sprint(s);
}

void num(const char *label, size_t v)
{
	print(label);
	console::iprint(static_cast<unsigned>(v));
}

// A failure of what on f, with the case's numbers.
void fail(size_t n, size_t a, size_t b, size_t i)
{
	if (++failures > 30)
		return;
	print(what);
	print(" ");
	print(*f->name ? f->name : "public");
	num(" n=", n);
	num(" a=", a);
	num(" b=", b);
	num(" i=", i);
	print("\n");
}

unsigned seed = 2463534242u;
unsigned char rnd()
{
	seed ^= seed << 13;
	seed ^= seed >> 17;
	seed ^= seed << 5;
	return static_cast<unsigned char>(seed >> 7);
}

unsigned char *arena_map()
{
	long r = console::map(0, 2 * guard + arena, 3, 2 | console::sys::map_anonymous, -1, 0);
	if (static_cast<unsigned long>(r) > -4096ul) {
		print("no memory\n");
		exit(1);
	}
	using namespace console::sys;
	call3(nr_munmap, r, guard, 0);
	call3(nr_munmap, r + guard + arena, guard, 0);
	return reinterpret_cast<unsigned char *>(r) + guard;
}

// Random bytes, none of them zero where nonzero is set.
void fill(unsigned char *p, size_t n, bool nonzero)
{
	for (size_t i = 0; i < n; i++) {
		unsigned char c = rnd();
		p[i] = nonzero && !c ? 1 : c;
	}
}

int sign(int v)
{
	return (v > 0) - (v < 0);
}

// Where a buffer of n bytes goes in an arena: 0 at alignment a past a few
// pages, 1 at the arena's start, 2 ending at its end.
unsigned char *at(unsigned char *base, int where, size_t a, size_t n)
{
	return where == 0 ? base + 8192 + a : where == 1 ? base : base + arena - n;
}

constexpr size_t big[] = {511, 512, 1000, 4095, 4096, 4097, 9999, 65536};
constexpr size_t few[] = {0, 1, 15, 31, 33, 63};

// f(n) for every length to 300, then the large ones.
template <class F> void lengths(F each)
{
	for (size_t n = 0; n <= 300; n++)
		each(n, false);
	for (size_t n : big)
		each(n, true);
}

// g(a, b) for the alignments of a case of n bytes: every pair to 40 bytes,
// else every a with a b that goes with it, fewer for the large ones.
template <class G> void pairs(size_t n, bool large, G g)
{
	if (large) {
		for (size_t a : few)
			g(a, (a * 37 + n) % 64);
		return;
	}
	for (size_t a = 0; a < 64; a++) {
		if (n <= 40)
			for (size_t b = 0; b < 64; b++)
				g(a, b);
		else
			g(a, (a * 37 + n) % 64);
	}
}

// The copies and the fill: the whole arena is checked around the bytes written.
void check_window(unsigned char *base, unsigned char *p, size_t n, size_t a, size_t b)
{
	size_t lo = static_cast<size_t>(p - base), hi = lo + n;
	lo = lo < 64 ? 0 : lo - 64;
	hi = hi + 64 > arena ? arena : hi + 64;
	for (size_t i = lo; i < hi; i++)
		if (base[i] != model[i])
			return fail(n, a, b, i);
}

void copies()
{
	lengths([](size_t n, bool large) {
		for (int where = 0; where < 3; where++)
			pairs(n, large || where, [&](size_t a, size_t b) {
				if (where && a)
					return;
				unsigned char *d = at(x, where, a, n), *s = at(y, where, b, n);
				fill(d - (where == 1 ? 0 : 64), n + 64 + (where == 2 ? 0 : 64), false);
				fill(s, n, false);
				size_t lo = static_cast<size_t>(d - x) < 64 ? 0 : static_cast<size_t>(d - x) - 64;
				for (size_t i = lo; i < lo + n + 128 && i < arena; i++)
					model[i] = x[i];
				for (size_t i = 0; i < n; i++)
					model[d - x + i] = s[i];
				what = "memcpy";
				if (f->copy(d, s, n) != d)
					fail(n, a, b, 0);
				check_window(x, d, n, a, b);
			});
	});
}

void moves()
{
	what = "memmove";
	lengths([](size_t n, bool large) {
		size_t step = large ? n / 3 + 1 : 1;
		for (size_t k = 0; k <= 2 * n + 2; k += step) {
			// The destination from n + 1 below the source to n + 1 above it.
			size_t a = (k * 7 + n) % 64;
			unsigned char *s = x + 8192 + n + 128 + a, *d = s + k - (n + 1);
			fill(x + 8192, n * 3 + 256, false);
			for (size_t i = 8192; i < 8192 + n * 3 + 256; i++)
				model[i] = x[i];
			for (size_t i = 0; i < n; i++)
				model[d - x + i] = s[i];
			if (f->move(d, s, n) != d)
				fail(n, a, k, 0);
			check_window(x, d, n, a, k);
		}
	});
}

void sets()
{
	what = "memset";
	lengths([](size_t n, bool large) {
		for (int where = 0; where < 3; where++)
			for (size_t a = 0; a < (where ? 1 : 64); a += large ? 21 : 1) {
					unsigned char *d = at(x, where, a, n);
					size_t lo = static_cast<size_t>(d - x) < 64 ? 0 : static_cast<size_t>(d - x) - 64;
					size_t hi = lo + n + 128 > arena ? arena : lo + n + 128;
					fill(x + lo, hi - lo, false);
					for (size_t i = lo; i < hi; i++)
						model[i] = x[i];
					int c = 0x100 | rnd();
					for (size_t i = 0; i < n; i++)
						model[d - x + i] = static_cast<unsigned char>(c);
					if (f->set(d, c, n) != d)
						fail(n, a, 0, 0);
					check_window(x, d, n, a, 0);
			}
	});
}

// memcmp, bcmp, strcmp and strncmp on two buffers of n bytes that are
// equal but for one byte at i, if i < n; the strings end at n.
void compare(unsigned char *p, unsigned char *q, size_t n, size_t i, size_t a, size_t b)
{
	fill(p, n, true);
	for (size_t j = 0; j < n; j++)
		q[j] = p[j];
	if (i < n) {
		// Signed and unsigned disagree on the order of these.
		static const unsigned char pair[][2] = {{1, 2}, {0x80, 0x7f}, {0xff, 1}, {3, 0}};
		auto &two = pair[(i + n) % 4];
		bool swap = (i ^ n) & 1;
		p[i] = two[swap];
		q[i] = two[!swap];
		// Past the difference, the other way round: the first one decides.
		if (i + 1 < n) {
			p[i + 1] = 1;
			q[i + 1] = 0xfe;
		}
	}
	int want = i < n ? sign(p[i] - q[i]) : 0;
	what = "memcmp";
	if (sign(f->cmp(p, q, n)) != want)
		fail(n, a, b, i);
	what = "bcmp";
	if (!f->bcmp(p, q, n) != !want)
		fail(n, a, b, i);
	// The strings: a zero at n where the buffers have room (not at the
	// arena's end), and strncmp bounded at n, before i and after it.
	auto *s = reinterpret_cast<const char *>(p), *t = reinterpret_cast<const char *>(q);
	what = "strncmp";
	if (sign(f->sncmp(s, t, n)) != want)
		fail(n, a, b, i);
	if (i < n && f->sncmp(s, t, i) != 0)
		fail(n, a, b, i);
	if (at_end(p + n) || at_end(q + n))
		return;
	p[n] = q[n] = 0;
	what = "strcmp";
	if (sign(f->scmp(s, t)) != want)
		fail(n, a, b, i);
	what = "strncmp";
	if (sign(f->sncmp(s, t, n + 1 + a)) != want)
		fail(n, a, b, i);
	// One string a prefix of the other.
	if (i < n && q[i]) {
		p[i] = 0;
		what = "strcmp";
		if (sign(f->scmp(s, t)) != -1 || sign(f->scmp(t, s)) != 1)
			fail(n, a, b, i);
	}
}

void compares()
{
	lengths([](size_t n, bool large) {
		// Equal, at every pair of alignments, and ending at the arenas' ends.
		pairs(n, large, [&](size_t a, size_t b) { compare(at(x, 0, a, n), at(y, 0, b, n), n, n, a, b); });
		compare(at(x, 2, 0, n), at(y, 2, 0, n), n, n, 0, 0);
		compare(at(x, 1, 0, n), at(y, 2, 0, n), n, n, 0, 0);
		// A difference at every position, the alignments going round.
		size_t step = large ? n / 5 + 1 : 1;
		for (size_t i = 0; i < n; i += step) {
			size_t a = (i * 5 + n) % 64, b = (i * 11 + 3 * n) % 64;
			compare(at(x, 0, a, n), at(y, 0, b, n), n, i, a, b);
			compare(at(x, 2, 0, n), at(y, 2, 0, n), n, i, 0, 0);
		}
	});
}

// strlen and strchr on a string of n bytes at p, and memchr on n bytes,
// with what they look for at i if i < n.
void search(unsigned char *p, size_t n, size_t i, size_t a)
{
	unsigned char c = static_cast<unsigned char>(1 + rnd() % 255);
	unsigned char other = c == 7 ? 8 : 7;
	fill(p, n, true);
	for (size_t j = 0; j < n; j++)
		if (p[j] == c)
			p[j] = other;
	if (i < n) {
		p[i] = c;
		if (i + 9 < n)
			p[i + 9] = c;	// a second one, which is not the first
	}
	bool room = !at_end(p + n);
	if (room)
		p[n] = c;	// memchr must not look past n
	const void *want = i < n ? p + i : nullptr;
	// The value as a negative int or with bits above the byte's.
	int as = i & 1 ? static_cast<signed char>(c) : c | 0x300;
	what = "memchr";
	if (f->chr(p, as, n) != want)
		fail(n, a, c, i);
	if (i < n && f->chr(p, as, ~size_t(0) - (a & 1 ? a : 0)) != want)
		fail(n, a, c, i);
	// Zero bytes in the way do not stop memchr.
	if (i < n && i > 0) {
		p[i - 1] = 0;
		if (f->chr(p, as, n) != want)
			fail(n, a, c, i);
		p[i - 1] = other;
	}
	if (!room)
		return;
	p[n] = 0;
	auto *s = reinterpret_cast<char *>(p);
	what = "strlen";
	if (f->len(s) != n)
		fail(n, a, c, i);
	what = "strchr";
	if (f->schr(s, as) != want)
		fail(n, a, c, i);
	if (f->schr(s, 0) != s + n || f->schr(s, 0x100) != s + n)
		fail(n, a, 0, i);
}

void searches()
{
	lengths([](size_t n, bool large) {
		for (size_t a = 0; a < 64; a += large ? 21 : 1) {
			search(at(x, 0, a, n), n, n, a);
			search(at(x, 0, a, n), n, (a * 13 + n) % (n + 1), a);
		}
		// Against the arena's ends: strings with their zero as the last byte.
		search(at(x, 1, 0, n), n, n, 0);
		search(at(x, 2, 0, n), n, n, 0);
		search(at(x, 2, 0, n + 1), n, n, 0);
		size_t step = large ? n / 5 + 1 : 1;
		for (size_t i = 0; i < n; i += step) {
			search(at(x, 0, (i + n) % 64, n), n, i, (i + n) % 64);
			search(at(x, 2, 0, n), n, i, 0);
			search(at(x, 2, 0, n + 1), n, i, 0);
		}
	});
}

void all(const fns &which)
{
	f = &which;
	copies();
	moves();
	sets();
	compares();
	searches();
}

} // namespace

int main()
{
	x = arena_map();
	y = arena_map();
	all(public_fns);
#if defined(__x86_64__) || defined(__i386__)
	unsigned cpu = __console_x86_cpu();
	size_t rep = __console_x86_rep;
	// Each variant with the large copies and fills by rep movsb and
	// rep stosb, and without.
	const size_t reps[] = {0, ~size_t(0)};
	for (size_t r : reps) {
		__console_x86_rep = r;
#ifdef __i386__
		all(word_fns);
#endif
		if (cpu & 1)
			all(sse2_fns);
		if (cpu & 2)
			all(avx2_fns);
		if (cpu & 16)
			all(avx512bw_fns);
	}
	__console_x86_rep = rep;
#endif
	return failures ? 1 : 0;
}
