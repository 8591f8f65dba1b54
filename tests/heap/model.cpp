// SPDX-License-Identifier: MIT
// The heap against a model: a table of live blocks, each filled with its own
// pattern and checked whole at realloc and free, its alignment checked and
// its bytes overlapping no other's, through every way in and out of the
// heap, with random sizes from 0 to 4 MiB and random alignments. The exit
// status is 0, or the number of the check that failed after its line.
#include <console/console.hpp>

#include "decl.hpp"

namespace {

struct live {
	unsigned char *p;
	size_t n, align;
	unsigned seed;
	int how;	// 0 malloc and the like, 1 new, 2 new[], 3 aligned new
};

live table[600];
unsigned x = 2463534242u;

unsigned rnd()
{
	x ^= x << 13;
	x ^= x >> 17;
	x ^= x << 5;
	return x;
}

size_t size()
{
	unsigned r = rnd() % 1000;
	if (r < 850)
		return rnd() % 257;
	if (r < 990)
		return 257 + rnd() % 65536;
	if (r < 998)
		return 65536 + rnd() % (1u << 20);
	return (1u << 20) + rnd() % (3u << 20);
}

[[noreturn]] void fail(int check, const char *what)
{
	console::sprint("model: ");
	console::sprintLF(what);
	exit(check);
}

// A block's pattern, a 32-bit word at a time (blocks are 16-aligned), so
// that megabytes are filled and checked in good time under an emulator.
using u32 = unsigned int;
u32 word(const live &b, size_t j)
{
	return b.seed ^ u32(j) * 0x9e3779b1u;
}

void fill(live &b)
{
	auto *w = reinterpret_cast<u32 *>(b.p);
	size_t j = 0;
	for (; j < b.n / 4; j++)
		w[j] = word(b, j);
	u32 v = word(b, j);
	for (size_t i = j * 4; i < b.n; i++)	// the tail, as it lies in its word
		b.p[i] = reinterpret_cast<unsigned char *>(&v)[i % 4];
}

void check(const live &b, size_t n)
{
	const auto *w = reinterpret_cast<const u32 *>(b.p);
	size_t j = 0;
	for (; j < n / 4; j++)
		if (w[j] != word(b, j))
			fail(2, "a block's bytes changed");
	u32 v = word(b, j);
	for (size_t i = j * 4; i < n; i++)
		if (b.p[i] != reinterpret_cast<unsigned char *>(&v)[i % 4])
			fail(2, "a block's bytes changed");
}

// A new block: aligned, and overlapping no live one.
void place(live &b)
{
	auto a = reinterpret_cast<unsigned long>(b.p);
	if (a % (b.align < 16 ? 16 : b.align))
		fail(3, "misaligned");
	if (malloc_usable_size(b.p) < b.n)
		fail(4, "usable size below the size asked for");
	for (const live &o : table)
		if (o.p && &o != &b && o.p < b.p + b.n + !b.n && b.p < o.p + o.n + !o.n)
			fail(5, "blocks overlap");
	fill(b);
}

void drop(live &b)
{
	check(b, b.n);
	switch (b.how) {
	case 0: free(b.p); break;
	case 1: operator delete(b.p, b.n); break;
	case 2: operator delete[](b.p); break;
	default: operator delete(b.p, std::align_val_t(b.align)); break;
	}
	b.p = nullptr;
}

void make(live &b)
{
	b.n = size();
	b.align = 0;
	b.seed = rnd();
	b.how = 0;
	void *p = nullptr;
	switch (rnd() % 8) {
	case 0: {
		size_t k = 1 + rnd() % 4, m = b.n / 4;
		p = calloc(k, m);
		b.n = k * m;
		for (size_t i = 0; p && i < b.n; i++)
			if (static_cast<unsigned char *>(p)[i])
				fail(6, "calloc's bytes not zero");
		break;
	}
	case 1:
		b.align = size_t(1) << (rnd() % 16);
		p = aligned_alloc(b.align, b.n);
		break;
	case 2:
		b.align = size_t(sizeof(void *)) << (rnd() % 13);
		if (posix_memalign(&p, b.align, b.n))
			p = nullptr;
		break;
#ifndef HEAP_HOSTED	// where operator new is the C++ library's
	case 3: p = operator new(b.n); b.how = 1; break;
	case 4: p = operator new[](b.n); b.how = 2; break;
	case 5:
		b.align = size_t(1) << (rnd() % 14);
		p = operator new(b.n, std::align_val_t(b.align));
		b.how = 3;
		break;
#endif
	default: p = malloc(b.n); break;
	}
	if (!p)
		fail(7, "no memory");
	b.p = static_cast<unsigned char *>(p);
	place(b);
}

// realloc keeps the bytes it can, wherever the block goes.
void grow(live &b)
{
	size_t n = size();
	check(b, b.n);
	auto *p = static_cast<unsigned char *>(realloc(b.p, n));
	if (!p)
		fail(7, "no memory");
	b.p = p;
	check(b, n < b.n ? n : b.n);
	b.n = n;
	place(b);
}

} // namespace

int main(int argc, char **argv)
{
	unsigned steps = argc > 1 ? console::atoi(argv[1]) : 30000;
	unsigned slots = sizeof table / sizeof *table;
	for (unsigned i = 0; i < steps; i++) {
		live &b = table[rnd() % slots];
		if (!b.p)
			make(b);
		else if (b.how == 0 && !b.align && rnd() % 4 == 0)
			grow(b);
		else
			drop(b);
	}
	for (live &b : table)
		if (b.p)
			drop(b);
	console::sprint("model: ");
	console::iprint(steps);
	console::sprintLF(" steps");
	return 0;
}
