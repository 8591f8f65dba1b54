// SPDX-License-Identifier: MIT
// The heap's records. Memory comes in spans of 64 KiB, aligned to their
// size, each with its records at its start: a small span is cut into slots
// of one size class, packed against its end; a run of 1 to 16 spans holds
// one medium block. Runs are split and merged as buddies. Larger blocks
// are mappings of their own. A record's check word is a secret xor its own
// address, so a stray pointer or a write past a block is found out.
#pragma once

#include "runtime.hpp"

namespace __console::heap {

using size_t = decltype(sizeof 0);
using uptr = unsigned long;	// a pointer's width on every Linux ABI
using u32 = unsigned int;

constexpr uptr span_bytes = uptr(1) << 16;
constexpr int orders = 5;	// runs of 64 KiB to 1 MiB
constexpr uptr chunk = span_bytes << (orders - 1);
constexpr size_t small_max = 16384;
constexpr int classes = 36;
constexpr size_t run_head = 64;	// ahead of a medium block
// A span's records lie 64 bytes times its number modulo 64 into it, so that
// not all of them fall into one set of the caches.
constexpr size_t stagger_max = 63 * 64;
constexpr size_t medium_max = chunk - stagger_max - run_head;
enum : unsigned char { run_used = classes, run_free };

// A free or never used slot: the next free one, and its check.
struct slot {
	slot *next;
	uptr check;
};

struct span {
	uptr check;
	char *base;		// the first slot
	slot *free;
	span *next, *prev;	// in avail[kind] or in runs[order]
	u32 recip;
	unsigned short size, n, bump, used;	// used: not on its free list
	unsigned short bytes;	// of its slots, n times size
	unsigned char kind;	// size class, run_used or run_free
	unsigned char order;	// a run's: log2 of its spans
	bool listed;		// in its class's list of spans with room
	u32 bits[1];		// a slot's bit is set while it is given out
};
static_assert(__builtin_offsetof(span, bits) <= run_head);

// A mapping of its own, ahead of its block.
struct big {
	big *next, *prev;
	uptr base, len;
};

struct region {
	uptr lo, top, end;	// runs are cut from [lo, top); top <= end
	bool brk;		// the program break's, which may grow in place
};

// A class's blocks freed last, given out again first, while still in the
// caches: free, with their records, but still counted as used by their
// spans, which stay.
struct bin {
	slot *head;
	u32 n;
};
constexpr u32 bin_max = 32;

struct state {
	uptr secret;
	bin bins[classes];
	span *cur[classes];	// where a class allocates from
	span *avail[classes];	// the class's other spans with room
	span *runs[orders];	// free runs, by order
	big *large;
	int nregions;
	region regions[32];
};

inline uptr addr(const void *p)
{
	return reinterpret_cast<uptr>(p);
}

// The size class of n <= small_max: by 16 to 128 bytes, then four a doubling.
inline int class_of(size_t n)
{
	if (n <= 128)
		return n ? int((n - 1) >> 4) : 0;
	int b = 8 * int(sizeof(long)) - 1 - __builtin_clzl(n - 1);
	return 8 + (b - 7) * 4 + int(((n - 1) >> (b - 2)) & 3);
}

inline u32 class_size(int c)
{
	if (c < 8)
		return u32(c + 1) << 4;
	int b = 7 + (c - 8) / 4;
	return u32(5 + (c - 8) % 4) << (b - 2);
}

inline span *head(uptr base)
{
	return reinterpret_cast<span *>(base + (base >> 10 & stagger_max));
}

inline uptr base_of(const span *s)
{
	return addr(s) & ~(span_bytes - 1);
}

inline span *span_of(const void *p)
{
	return head(addr(p) & ~(span_bytes - 1));
}

} // namespace __console::heap

// Reserved, so that no user's heap:: meets an out-of-line copy of one of its
// inline functions; heap:: for short in the runtime's own sources.
namespace heap = __console::heap;

extern "C" {
[[gnu::visibility("hidden")]] extern heap::state __console_heap;

// What the heap asks of the kernel: each one system call. map gives zeroed
// memory or null; brk the new break, or the old one where refused.
long __console_brk(long end);
void *__console_map(heap::size_t n);
void __console_unmap(void *p, heap::size_t n);
void *__console_remap(void *p, heap::size_t n, heap::size_t to);
void __console_random(void *p, heap::size_t n);
// The pages of [p, p + n) back to the kernel, zeroed when next touched.
void __console_forget(void *p, heap::size_t n);

// A span for class c to allocate from, or null; it becomes the class's cur.
heap::span *__console_span_refill(int c);
// A run of 64 KiB << o, or null.
heap::span *__console_run_take(int o);
// Gives back a run of region r, merging it with its free buddies.
void __console_run_give(heap::span *s, heap::region *r);
// Back to free runs: a small span with nothing given out.
void __console_span_drop(heap::span *s, heap::region *r);
// A run of 1 MiB from a region, which grows or is added where full; or null.
heap::span *__console_region_carve();
// A mapping of its own for n bytes at alignment a, or null.
void *__console_big_alloc(heap::size_t n, heap::size_t a);
// The mapping that p is the block of, or null.
heap::big *__console_big_find(const void *p);
void __console_big_free(heap::big *b);
// n bytes at alignment a (a power of two): a slot, a run or a mapping; or
// null, ENOMEM.
void *__console_alloc(heap::size_t n, heap::size_t a);
// The bytes that p may use; fn names the caller in a message, if p is no
// block of the heap's or one whose neighbour's records are damaged.
heap::size_t __console_usable(const void *p, const char *fn);
// Frees p (not null), as free does, fn naming the caller in a message.
void __console_release(void *p, const char *fn);
// A message naming fn, then abort.
[[noreturn]] void __console_heap_die(const char *fn, const char *what);
int *__errno_location();
}

namespace __console::heap {

constexpr int enomem = 12, einval = 22;	// on every Linux ABI

// Null, errno e: how the heap's functions fail.
inline void *fail(int e)
{
	*__errno_location() = e;
	return nullptr;
}

inline state &h()
{
	return __console_heap;
}

// The region that holds p, or null.
inline region *region_of(const void *p)
{
	region *r = h().regions;
	if (addr(p) - r->lo < r->top - r->lo)
		return r;
	for (int i = 1; i < h().nregions; i++) {
		region *r = &h().regions[i];
		if (addr(p) - r->lo < r->top - r->lo)
			return r;
	}
	return nullptr;
}

[[gnu::always_inline]] inline uptr seal(const void *at, const void *next)
{
	return addr(at) ^ addr(next) ^ h().secret;
}

inline slot *slot_at(span *s, u32 i)
{
	return reinterpret_cast<slot *>(s->base + uptr(i) * s->size);
}

// off / size, exact for off below 64 KiB.
[[gnu::always_inline]] inline u32 index(const span *s, uptr off)
{
	return u32((unsigned long long)u32(off) * s->recip >> 32);
}

[[gnu::always_inline]] inline bool given(const span *s, u32 i)
{
	return s->bits[i >> 5] >> (i & 31) & 1;
}

[[gnu::always_inline]] inline void mark(span *s, u32 i)
{
	s->bits[i >> 5] ^= 1u << (i & 31);
}

// A free slot's records.
[[gnu::always_inline]] inline void seal_slot(slot *q, slot *next)
{
	q->next = next;
	q->check = seal(q, next);
}

[[gnu::always_inline]] inline slot *unseal(slot *p)
{
	if (p->check != seal(p, p->next))
		__console_heap_die("malloc", "memory corruption");
	return p->next;
}

// A slot of s, or null where s is full.
inline void *take(span *s)
{
	slot *p = s->free;
	u32 i;
	if (p) {
		s->free = unseal(p);
		i = index(s, addr(p) - addr(s->base));
	} else if (s->bump < s->n) {
		i = s->bump++;
		p = slot_at(s, i);
		// The next slot's records, which a write past this one would reach.
		if (i + 1 < s->n) {
			seal_slot(slot_at(s, i + 1), nullptr);
		}
	} else {
		return nullptr;
	}
	mark(s, i);
	s->used++;
	return p;
}

// A block from class c's cache, or null.
[[gnu::always_inline]] inline void *pop(int c)
{
	bin &b = h().bins[c];
	slot *p = b.head;
	if (p) {
		b.head = unseal(p);
		b.n--;
		span *s = span_of(p);
		mark(s, index(s, addr(p) - addr(s->base)));
	}
	return p;
}

// Where a block is: its span and slot, or its mapping.
struct place {
	span *s;
	region *r;
	big *b;
	u32 i;
};

// Finds p's block and checks it and the records after it, ending the
// process with a message naming fn where either is wrong; its usable bytes.
inline size_t find(const void *p, const char *fn, place &w)
{
	w.i = 0;
	w.b = nullptr;
	w.r = region_of(p);
	if (!w.r) {
		w.b = __console_big_find(p);
		if (!w.b)
			__console_heap_die(fn, "invalid pointer");
		return w.b->base + w.b->len - addr(p);
	}
	span *s = w.s = span_of(p);
	if (s->check != seal(s, nullptr))
		__console_heap_die(fn, "invalid pointer");
	uptr next;
	size_t n;
	if (s->kind < classes) {
		uptr off = addr(p) - addr(s->base);
		u32 i = w.i = index(s, off);
		if (off >= s->bytes || uptr(i) * s->size != off)
			__console_heap_die(fn, "invalid pointer");
		if (!given(s, i))
			__console_heap_die(fn, "double free detected");
		n = s->size;
		if (i + 1 < s->n) {
			auto *q = reinterpret_cast<slot *>(addr(p) + n);
			if (!given(s, i + 1) && q->check != seal(q, q->next))
				__console_heap_die(fn, "invalid next size");
			return n;
		}
		next = base_of(s) + span_bytes;
	} else {
		if (addr(p) != addr(s) + run_head)
			__console_heap_die(fn, "invalid pointer");
		if (s->kind != run_used)
			__console_heap_die(fn, "double free detected");
		// Up to the next span's records, which a write past it reaches.
		next = base_of(s) + (span_bytes << s->order);
		n = (next < w.r->top ? addr(head(next)) : next) - addr(p);
	}
	// The span after it, where there is one: its check comes first.
	if (next < w.r->top && head(next)->check != seal(head(next), nullptr))
		__console_heap_die(fn, "invalid next size");
	return n;
}

// Frees p into its class's cache where it is a slot of the first region's,
// not its span's last, with nothing that asks find to look closer: each
// check as find makes it. False where find must look, which leaves p as it
// was.
[[gnu::always_inline]] inline bool quick_free(void *p)
{
	state &t = h();
	if (addr(p) - t.regions[0].lo >= t.regions[0].top - t.regions[0].lo)
		return false;
	span *s = span_of(p);
	if (s->check != seal(s, nullptr) || s->kind >= classes)
		return false;
	// Below the slots, off is past any multiple of a size that index gives.
	uptr off = addr(p) - addr(s->base);
	u32 i = index(s, off);
	if (uptr(i) * s->size != off || i + 1 >= s->n || !given(s, i))
		return false;
	auto *q = static_cast<slot *>(p), *next = reinterpret_cast<slot *>(addr(p) + s->size);
	if (!given(s, i + 1) && next->check != seal(next, next->next))
		return false;
	// Past a full cache, to its span's free list, where that span neither
	// empties nor has to be listed.
	bin &b = t.bins[s->kind];
	bool full = b.n >= bin_max;
	if (full && (s->used < 2 || !(s->listed || t.cur[s->kind] == s)))
		return false;
	mark(s, i);
	slot *&list = full ? s->free : b.head;
	seal_slot(q, list);
	list = q;
	if (full)
		s->used--;
	else
		b.n++;
	return true;
}

inline void unlink(span *&list, span *s)
{
	if (s->prev)
		s->prev->next = s->next;
	else
		list = s->next;
	if (s->next)
		s->next->prev = s->prev;
}

inline void push(span *&list, span *s)
{
	s->prev = nullptr;
	s->next = list;
	if (list)
		list->prev = s;
	list = s;
}

} // namespace __console::heap
