// SPDX-License-Identifier: MIT
// The memory and string functions a machine word at a time, for any ABI:
// what each one's member calls where its family has nothing faster, and
// what the faster ones fall back on. A word is read only where it is
// aligned, so a read never leaves the page of a byte the function may read.
#pragma once

namespace __console {
namespace {

using size_t = decltype(sizeof 0);
using uptr = unsigned long;
typedef unsigned long __attribute__((__may_alias__)) word;
constexpr size_t wsize = sizeof(word);
constexpr uptr wmask = wsize - 1;
constexpr word ones = ~word(0) / 255, highs = ones << 7, lows = ~highs;
constexpr bool big = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;

inline uptr bits(const void *p)
{
	return reinterpret_cast<uptr>(p);
}

inline word load(const void *p)
{
	return *static_cast<const word *>(p);
}

// Nonzero where w has a zero byte (exact as a test, not per byte).
inline word any_zero(word w)
{
	return (w - ones) & ~w & highs;
}

// The high bit of each byte of w that is zero, and no other.
inline word zeros(word w)
{
	return ~(((w & lows) + lows) | w | lows);
}

// The index in memory order of the first byte whose high bit m has.
inline size_t first(word m)
{
	return static_cast<size_t>(big ? __builtin_clzl(m) : __builtin_ctzl(m)) / 8;
}

// The first k bytes of w in memory order set to ones, the rest kept.
inline word pad(word w, size_t k)
{
	if (!k)
		return w;
	word low = ~word(0) >> (8 * (wsize - k));
	return w | (big ? ~(~word(0) >> 8 * k) : low);
}

// w's bytes from the k-th in memory order on, then next's first k (0 < k < wsize).
inline word merge(word w, word next, size_t k)
{
	return big ? w << 8 * k | next >> 8 * (wsize - k) : w >> 8 * k | next << 8 * (wsize - k);
}

inline size_t strlen(const char *s)
{
	const char *p = reinterpret_cast<const char *>(bits(s) & ~wmask);
	word z = zeros(pad(load(p), bits(s) & wmask));
	while (!z) {
		p += wsize;
		word w = load(p);
		if (any_zero(w))
			z = zeros(w);
	}
	return static_cast<size_t>(p + first(z) - s);
}

// The first byte of s that is c or, before it, the terminator.
inline char *strchr_end(const char *s, int c)
{
	word cc = ones * static_cast<unsigned char>(c);
	const char *p = reinterpret_cast<const char *>(bits(s) & ~wmask);
	size_t k = bits(s) & wmask;
	word w = load(p), m = zeros(pad(w, k)) | zeros(pad(w ^ cc, k));
	while (!m) {
		p += wsize;
		w = load(p);
		if (any_zero(w) | any_zero(w ^ cc))
			m = zeros(w) | zeros(w ^ cc);
	}
	return const_cast<char *>(p + first(m));
}

inline char *strchr(const char *s, int c)
{
	char *p = strchr_end(s, c);
	return *p == static_cast<char>(c) ? p : nullptr;
}

inline void *memchr(const void *s, int c, size_t n)
{
	if (!n)
		return nullptr;
	word cc = ones * static_cast<unsigned char>(c);
	auto *p = reinterpret_cast<const unsigned char *>(bits(s) & ~wmask);
	size_t k = bits(s) & wmask;
	n = n + k < n ? ~size_t(0) : n + k;	// counted from p
	word m = zeros(pad(load(p) ^ cc, k));
	while (!m) {
		if (n <= wsize)
			return nullptr;
		p += wsize;
		n -= wsize;
		word w = load(p) ^ cc;
		if (any_zero(w))
			m = zeros(w);
	}
	size_t i = first(m);
	return i < n ? const_cast<unsigned char *>(p + i) : nullptr;
}

// The sign of the first difference of two words, as bytes in memory order.
inline int order(word x, word y)
{
	size_t i = first(~zeros(x ^ y) & highs);
	int a = static_cast<unsigned char>(x >> (big ? 8 * (wsize - 1 - i) : 8 * i));
	int b = static_cast<unsigned char>(y >> (big ? 8 * (wsize - 1 - i) : 8 * i));
	return a - b;
}

// strcmp where bounded is false, else strncmp's first n bytes.
template <bool bounded> inline int strcmp(const char *a, const char *b, size_t n)
{
	auto *p = reinterpret_cast<const unsigned char *>(a);
	auto *q = reinterpret_cast<const unsigned char *>(b);
	if (!((bits(p) ^ bits(q)) & wmask)) {
		for (; bits(p) & wmask; ++p, ++q, --n) {
			if (bounded && !n)
				return 0;
			if (*p != *q || !*p)
				return *p - *q;
		}
		for (; !bounded || n >= wsize; p += wsize, q += wsize, n -= wsize) {
			word x = load(p), y = load(q);
			if (x != y || any_zero(x))
				break;
		}
	}
	for (;; ++p, ++q, --n) {
		if (bounded && !n)
			return 0;
		if (*p != *q || !*p)
			return *p - *q;
	}
}

inline int memcmp(const void *a, const void *b, size_t n)
{
	auto *p = static_cast<const unsigned char *>(a);
	auto *q = static_cast<const unsigned char *>(b);
	if (n >= 2 * wsize && !((bits(p) ^ bits(q)) & wmask)) {
		for (; bits(p) & wmask; ++p, ++q, --n)
			if (*p != *q)
				return *p - *q;
		for (; n >= wsize; p += wsize, q += wsize, n -= wsize)
			if (load(p) != load(q))
				return order(load(p), load(q));
	}
	for (; n; --n, ++p, ++q)
		if (*p != *q)
			return *p - *q;
	return 0;
}

// n bytes from q to p, first to last: each word read before it is written,
// so p may overlap q from below. Where the two are aligned unlike, p's words
// are q's aligned words shifted together.
inline void forward(unsigned char *p, const unsigned char *q, size_t n)
{
	if (n >= 3 * wsize) {
		for (; bits(p) & wmask; n--)
			*p++ = *q++;
		size_t k = bits(q) & wmask;
		if (!k) {
			for (; n >= 4 * wsize; n -= 4 * wsize, p += 4 * wsize, q += 4 * wsize) {
				word w0 = load(q), w1 = load(q + wsize);
				word w2 = load(q + 2 * wsize), w3 = load(q + 3 * wsize);
				reinterpret_cast<word *>(p)[0] = w0;
				reinterpret_cast<word *>(p)[1] = w1;
				reinterpret_cast<word *>(p)[2] = w2;
				reinterpret_cast<word *>(p)[3] = w3;
			}
			for (; n >= wsize; n -= wsize, p += wsize, q += wsize)
				*reinterpret_cast<word *>(p) = load(q);
		} else {
			// Each aligned word read holds a byte still to copy.
			const unsigned char *r = q - k;
			word w = load(r);
			for (; n >= wsize; n -= wsize, p += wsize, q += wsize) {
				r += wsize;
				word next = load(r);
				*reinterpret_cast<word *>(p) = merge(w, next, k);
				w = next;
			}
		}
	}
	while (n--)
		*p++ = *q++;
}

// n bytes from q to p, last to first, so p may overlap q from above.
inline void backward(unsigned char *p, const unsigned char *q, size_t n)
{
	if (n >= 2 * wsize && !((bits(p) ^ bits(q)) & wmask)) {
		for (; bits(p + n) & wmask; n--)
			p[n - 1] = q[n - 1];
		for (; n >= wsize; n -= wsize)
			*reinterpret_cast<word *>(p + n - wsize) = load(q + n - wsize);
	}
	while (n--)
		p[n] = q[n];
}

// Forwards where the destination is below the source, else backwards, so
// that overlapping bytes are read before they are written.
inline void move(void *d, const void *s, size_t n)
{
	auto *p = static_cast<unsigned char *>(d);
	auto *q = static_cast<const unsigned char *>(s);
	if (p < q)
		forward(p, q, n);
	else if (p != q)
		backward(p, q, n);
}

inline void memset(unsigned char *p, int c, size_t n)
{
	auto b = static_cast<unsigned char>(c);
	if (n >= 2 * wsize) {
		for (; bits(p) & wmask; n--)
			*p++ = b;
		word w = ones * b;
		for (; n >= 4 * wsize; n -= 4 * wsize, p += 4 * wsize) {
			reinterpret_cast<word *>(p)[0] = w;
			reinterpret_cast<word *>(p)[1] = w;
			reinterpret_cast<word *>(p)[2] = w;
			reinterpret_cast<word *>(p)[3] = w;
		}
		for (; n >= wsize; n -= wsize, p += wsize)
			*reinterpret_cast<word *>(p) = w;
	}
	while (n--)
		*p++ = b;
}

// The functions as string/vector.hpp's vec has them, for a family that
// takes one or the other.
struct words {
	static void *memmove(void *d, const void *s, size_t n)
	{
		move(d, s, n);
		return d;
	}
	static void *memset(void *d, int c, size_t n)
	{
		__console::memset(static_cast<unsigned char *>(d), c, n);
		return d;
	}
	static int memcmp(const void *a, const void *b, size_t n)
	{
		return __console::memcmp(a, b, n);
	}
	static void *memchr(const void *s, int c, size_t n)
	{
		return __console::memchr(s, c, n);
	}
	static size_t strlen(const char *s)
	{
		return __console::strlen(s);
	}
	static char *strchr(const char *s, int c)
	{
		return __console::strchr(s, c);
	}
	template <bool bounded> static int strcmp(const char *a, const char *b, size_t n)
	{
		return __console::strcmp<bounded>(a, b, n);
	}
};

} // namespace
} // namespace __console
