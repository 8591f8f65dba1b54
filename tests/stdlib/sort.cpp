// SPDX-License-Identifier: MIT
// qsort and qsort_r: where equal keys end up, for elements of several
// sizes and counts, with a buffer and with none (this program's malloc
// fails when told to, and glibc's qsort then sorts in place); bsearch's
// pick among equal keys; abs, div and atoi's kin. Compared with glibc's
// output (sort.out, the same source built against glibc).
#include "../line.hpp"

using size_t = decltype(sizeof 0);

extern "C" {
void qsort(void *, size_t, size_t, int (*)(const void *, const void *));
void qsort_r(void *, size_t, size_t, int (*)(const void *, const void *, void *), void *);
void *bsearch(const void *, const void *, size_t, size_t, int (*)(const void *, const void *));
int abs(int);
long labs(long);
long long llabs(long long);
struct div_t {
	int quot, rem;
};
struct ldiv_t {
	long quot, rem;
};
struct lldiv_t {
	long long quot, rem;
};
div_t div(int, int);
ldiv_t ldiv(long, long);
lldiv_t lldiv(long long, long long);
int atoi(const char *);
long atol(const char *);
long long atoll(const char *);

// A heap of this program's own, which fails while `failing` is set.
bool failing;
alignas(16) char arena[1 << 20];
size_t used;

void *malloc(size_t n)
{
	if (failing || n > sizeof arena - used)
		return nullptr;
	void *p = arena + used;
	used += (n + 15) & ~size_t(15);
	return p;
}

void free(void *) {}

void *calloc(size_t n, size_t s)
{
	char *p = static_cast<char *>(malloc(n * s));
	for (size_t i = 0; p && i < n * s; ++i)
		p[i] = 0;
	return p;
}

void *realloc(void *old, size_t n)
{
	char *p = static_cast<char *>(malloc(n));
	for (size_t i = 0; p && old && i < n; ++i)
		p[i] = static_cast<char *>(old)[i];
	return p;
}
}

namespace {

using line::num;
using line::put;

// An element: its key in the first byte, its place in the input in the next
// two; the rest filler.
unsigned char data[400 * 64];
unsigned seed;

unsigned next()
{
	seed = seed * 1103515245u + 12345u;
	return seed >> 16;
}

int by_key(const void *a, const void *b)
{
	return *static_cast<const unsigned char *>(a) - *static_cast<const unsigned char *>(b);
}

int by_key_r(const void *a, const void *b, void *arg)
{
	++*static_cast<int *>(arg);
	return by_key(a, b);
}

void fill(size_t n, size_t s, unsigned keys)
{
	for (size_t i = 0; i < n; ++i) {
		unsigned char *e = data + i * s;
		e[0] = static_cast<unsigned char>(next() % keys);
		for (size_t j = 1; j < s; ++j)
			e[j] = static_cast<unsigned char>(j == 1 ? i : j == 2 ? i >> 8 : i * 7 + j);
	}
}

void show(size_t n, size_t s)
{
	unsigned long long sum = 0;
	for (size_t i = 0; i < n; ++i)
		for (size_t j = 0; j < s; ++j)
			sum = sum * 131 + data[i * s + j];
	put(" order ");
	for (size_t i = 0; i < n && i < 12; ++i) {
		num(data[i * s + 1] | (s > 2 ? data[i * s + 2] << 8 : 0));
		put(",");
	}
	put(" sum ");
	line::hex(sum);
	put("\n");
}

} // namespace

int main()
{
	const size_t sizes[] = {3, 4, 8, 12, 16, 24, 33, 40, 64};
	const size_t counts[] = {0, 1, 2, 5, 6, 7, 17, 100, 250, 400};
	for (int fail = 0; fail < 2; ++fail)
		for (size_t s : sizes)
			for (size_t n : counts) {
				if (n * s > sizeof data)
					continue;
				seed = static_cast<unsigned>(n * 31 + s);
				fill(n, s, n > 50 ? 7 : 3);
				used = 0;
				failing = fail;
				if (n % 2)
					qsort(data, n, s, by_key);
				else {
					int calls = 0;
					qsort_r(data, n, s, by_key_r, &calls);
				}
				failing = false;
				put(fail ? "no buffer" : "buffer");
				put(" size ");
				num(static_cast<long long>(s));
				put(" n ");
				num(static_cast<long long>(n));
				show(n, s);
			}
	// Already sorted, reversed, all equal, without a buffer.
	for (int k = 0; k < 3; ++k) {
		for (size_t i = 0; i < 300; ++i) {
			data[i * 4] = static_cast<unsigned char>(k == 0 ? i / 3 : k == 1 ? 255 - i / 3 : 9);
			data[i * 4 + 1] = static_cast<unsigned char>(i);
			data[i * 4 + 2] = static_cast<unsigned char>(i >> 8);
			data[i * 4 + 3] = 0;
		}
		failing = true;
		qsort(data, 300, 4, by_key);
		failing = false;
		put("pattern ");
		num(k);
		show(300, 4);
	}
	// bsearch among runs of equal keys: which one it lands on.
	unsigned char keys[64];
	for (int i = 0; i < 64; ++i)
		keys[i] = static_cast<unsigned char>(i / 5);
	put("bsearch:");
	for (int k = -1; k <= 13; ++k) {
		unsigned char key = static_cast<unsigned char>(k);
		const size_t ns[] = {0, 1, 17, 64};
		for (size_t n : ns) {
			void *p = bsearch(&key, keys, n, 1, by_key);
			put(" ");
			num(p ? static_cast<unsigned char *>(p) - keys : -1);
		}
	}
	put("\n");
	put("abs ");
	num(abs(-5));
	put(" ");
	num(labs(-7L));
	put(" ");
	num(llabs(-9000000000LL));
	const int ds[][2] = {{7, 2}, {-7, 2}, {7, -2}, {-7, -2}};
	for (const auto &d : ds) {
		div_t q = div(d[0], d[1]);
		ldiv_t lq = ldiv(d[0], d[1]);
		lldiv_t llq = lldiv(d[0], d[1]);
		put(" div ");
		num(q.quot);
		put(",");
		num(q.rem);
		put(" ");
		num(lq.quot);
		put(",");
		num(lq.rem);
		put(" ");
		num(llq.quot);
		put(",");
		num(llq.rem);
	}
	put("\n");
	const char *const texts[] = {"0", "42", "  -17x", "+8", "0x10", "2147483647", "2147483648", "-2147483649",
				     "9223372036854775807", "9223372036854775808", "-9223372036854775809", "", "abc", "\t\n 12"};
	for (const char *t : texts) {
		put("atoi \"");
		line::bytes(t, __builtin_strlen(t));
		put("\": ");
		num(atoi(t));
		put(" ");
		num(sizeof(long) == 8 ? atol(t) : atoll(t));
		put(" ");
		num(atoll(t));
		put("\n");
	}
	line::flush();
	return 0;
}
