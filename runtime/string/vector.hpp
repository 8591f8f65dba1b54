// SPDX-License-Identifier: MIT
// The memory and string functions a vector at a time, over a family's
// vector unit V (console/arch/<family>/string/): V::v of V::size bytes,
// aligned and unaligned loads and stores, splat, same (lanes equal: all
// ones), eq (same's lanes as a mask, below), min (unsigned, per lane),
// bxor, bor, masks (below) and, where it is true, ends (ends' mask);
// masked_loads and, where it is true, first (the mask of the first n
// lanes), eq_first (eq of the first n lanes of two vectors, the rest
// not read) and copy_first (the first n lanes copied, the rest untouched); reg (its argument, in a
// register: loaded once where it is used twice), mask (V::lane_bits bits
// per lane of a vector of same's, lane 0 lowest, as a V::mask_t; V::all
// where every lane is set), V::half for the sizes below V::size where it
// is wider than 16 bytes, and copy_bulk and set_bulk, which take a large
// copy or fill where the processor has a faster way, or say no. Strings are
// read in aligned vectors, which never cross a page, or unaligned where the
// page's end is further than a vector away. Little-endian alone.
#pragma once

#include "string/word.hpp"

namespace __console {
namespace {

using u16 = unsigned short;
using u32 = unsigned int;
using u64 = unsigned long long;
constexpr uptr page = 4096;	// the smallest page of any ABI that has vectors here

template <class T> inline T get(const void *p)
{
	T v;
	__builtin_memcpy(&v, p, sizeof v);
	return v;
}

template <class T> inline void put(void *p, T v)
{
	__builtin_memcpy(p, &v, sizeof v);
}

// The difference of the first bytes that differ between x and y, from p and q.
template <class T> inline int differ(T x, T y, const unsigned char *p, const unsigned char *q)
{
	size_t i = static_cast<size_t>(__builtin_ctzll(x ^ y)) / 8;
	return p[i] - q[i];
}

template <class V> struct vec {
	using v = typename V::v;
	static constexpr size_t w = V::size;

	using mask = typename V::mask_t;

	// The first lane whose bits mask m has.
	static size_t lane(mask m)
	{
		if constexpr (sizeof(mask) > 4)
			return static_cast<size_t>(__builtin_ctzll(m)) / V::lane_bits;
		return static_cast<size_t>(__builtin_ctz(m)) / V::lane_bits;
	}

	static mask eq(v a, v b)
	{
		return V::eq(a, b);
	}

	static mask zeros(v a)
	{
		return eq(a, V::splat(0));
	}

	// Zero in the lanes where a's string ends or differs from b's.
	static v end_or_differ(v a, v b)
	{
		return V::min(a, V::same(a, b));
	}

	static mask ends(v a, v b)
	{
		if constexpr (masks)
			return V::ends(a, b);
		else
			return zeros(end_or_differ(a, b));
	}

	// Where a unit's masks cost no more than its vectors (AVX-512's mask
	// registers, V::masks), four vectors' tests are joined as masks; else
	// as vectors, with the one mask of what they make.
	static constexpr bool masks = V::masks;

	// The first byte from s on that t turns to zero (t: a vector's lanes
	// to zero where they are what is looked for).
	template <class T> static const unsigned char *scan(const unsigned char *s, T t)
	{
		uptr k = bits(s) & (w - 1);
		const unsigned char *p = s - k;
		if (mask m = zeros(t(V::load(p))) >> k * V::lane_bits)
			return s + lane(m);
		for (p += w; bits(p) & (4 * w - 1); p += w)
			if (mask m = zeros(t(V::load(p))))
				return p + lane(m);
		// Four vectors at a time, aligned to the four: they share a page.
		for (;; p += 4 * w) {
			bool hit;
			if constexpr (masks) {
				hit = zeros(t(V::load(p))) | zeros(t(V::load(p + w))) |
					zeros(t(V::load(p + 2 * w))) | zeros(t(V::load(p + 3 * w)));
			} else {
				v a = V::min(t(V::load(p)), t(V::load(p + w)));
				v b = V::min(t(V::load(p + 2 * w)), t(V::load(p + 3 * w)));
				hit = zeros(V::min(a, b));
			}
			if (hit)
				for (;; p += w)
					if (mask m = zeros(t(V::load(p))))
						return p + lane(m);
		}
	}

	static size_t strlen(const char *s)
	{
		auto *p = reinterpret_cast<const unsigned char *>(s);
		return static_cast<size_t>(scan(p, [](v a) { return a; }) - p);
	}

	// Zero or c: min(a ^ c, a) is zero in both lanes and only in them.
	static char *strchr(const char *s, int c)
	{
		v cc = V::splat(c);
		auto *u = reinterpret_cast<const unsigned char *>(s);
		auto *p = scan(u, [cc](v a) { return V::min(V::bxor(a, cc), a); });
		return *p == static_cast<unsigned char>(c) ? const_cast<char *>(s + (p - u)) : nullptr;
	}

	static void *memchr(const void *s, int c, size_t n)
	{
		if (!n)
			return nullptr;
		v cc = V::splat(c);
		auto *p = reinterpret_cast<const unsigned char *>(bits(s) & ~(w - 1));
		size_t k = bits(s) & (w - 1);
		n = n + k < n ? ~size_t(0) : n + k;	// counted from p
		auto hit = [&](mask m) -> void * {
			size_t i = lane(m);
			return i < n ? const_cast<unsigned char *>(p + i) : nullptr;
		};
		if (mask m = eq(V::load(p), cc) >> k * V::lane_bits << k * V::lane_bits)
			return hit(m);
		// Single vectors to a block's boundary, then blocks of four, then
		// single vectors again.
		for (;;) {
			if (n <= w)
				return nullptr;
			p += w;
			n -= w;
			if (!(bits(p) & (4 * w - 1)))
				break;
			if (mask m = eq(V::load(p), cc))
				return hit(m);
		}
		// A block's last vector holds a byte to look at; one found past n
		// leaves the single vectors to say so.
		for (; n > 3 * w; p += 4 * w, n -= 4 * w) {
			bool hit;
			if constexpr (masks) {
				hit = eq(V::load(p), cc) | eq(V::load(p + w), cc) | eq(V::load(p + 2 * w), cc) |
					eq(V::load(p + 3 * w), cc);
			} else {
				v a = V::bor(V::same(V::load(p), cc), V::same(V::load(p + w), cc));
				v b = V::bor(V::same(V::load(p + 2 * w), cc), V::same(V::load(p + 3 * w), cc));
				hit = V::mask(V::bor(a, b));
			}
			if (hit)
				break;
			if (n <= 4 * w)
				return nullptr;
		}
		for (;; p += w, n -= w) {
			if (mask m = eq(V::load(p), cc))
				return hit(m);
			if (n <= w)
				return nullptr;
		}
	}

	// strcmp where bounded is false, else strncmp's first n bytes.
	template <bool bounded> static int strcmp(const char *a, const char *b, size_t n)
	{
		auto *p = reinterpret_cast<const unsigned char *>(a);
		auto *q = reinterpret_cast<const unsigned char *>(b);
		const unsigned char *start = p;
		if (bounded && !n)
			return 0;
		// Where m has a lane, or strncmp's n ends within the next by
		// bytes, r is the result; else both go on by bytes.
		int r;
		auto done = [&](mask m, size_t by) {
			if (m) {
				size_t i = lane(m);
				r = bounded && i >= n ? 0 : p[i] - q[i];
				return true;
			}
			if (bounded && n <= by) {
				r = 0;
				return true;
			}
			p += by;
			q += by;
			n -= by;
			return false;
		};
		if (!((bits(p) ^ bits(q)) & (w - 1))) {
			// Both aligned down alike: no read crosses a page.
			size_t k = bits(p) & (w - 1);
			p -= k;
			q -= k;
			n = n + k < n ? ~size_t(0) : n + k;
			if (done(ends(V::load(p), V::load(q)) >> k * V::lane_bits << k * V::lane_bits, w))
				return r;
		}
		for (bool early = true;;) {
			uptr gp = page - (bits(p) & (page - 1)), gq = page - (bits(q) & (page - 1));
			if (gp < w || gq < w) {
				// Up to the nearer page's end, by the vectors that end
				// there, where the bytes before are ones already compared.
				uptr g = gp < gq ? gp : gq, k = w - g;
				if (static_cast<size_t>(p - start) >= k) {
					if (done(ends(V::loadu(p - k), V::loadu(q - k)) >> k * V::lane_bits, g))
						return r;
					continue;
				}
				// Else a byte at a time.
				for (; g; --g, ++p, ++q, --n) {
					if (bounded && !n)
						return 0;
					if (*p != *q || !*p)
						return *p - *q;
				}
				if (bounded && !n)
					return 0;
				continue;
			}
			// One vector, or the first four one at a time, as short strings
			// end there; then four at a time while both have them before a
			// page's end: where they end or differ, one of the four says
			// where. Bytes past strncmp's n may be read where the page has them.
			uptr g = gp < gq ? gp : gq;
			for (int k = early && g >= 4 * w ? 4 : 1; k; --k, g -= w)
				if (done(ends(V::loadu(p), V::loadu(q)), w))
					return r;
			early = false;
			for (; g >= 4 * w; g -= 4 * w) {
				bool hit;
				if constexpr (masks) {
					hit = ends(V::loadu(p), V::loadu(q)) | ends(V::loadu(p + w), V::loadu(q + w)) |
						ends(V::loadu(p + 2 * w), V::loadu(q + 2 * w)) |
						ends(V::loadu(p + 3 * w), V::loadu(q + 3 * w));
				} else {
					v x = V::min(end_or_differ(V::reg(V::loadu(p)), V::loadu(q)),
						end_or_differ(V::reg(V::loadu(p + w)), V::loadu(q + w)));
					v y = V::min(end_or_differ(V::reg(V::loadu(p + 2 * w)), V::loadu(q + 2 * w)),
						end_or_differ(V::reg(V::loadu(p + 3 * w)), V::loadu(q + 3 * w)));
					hit = zeros(V::min(x, y));
				}
				if (hit) {
					while (!done(ends(V::loadu(p), V::loadu(q)), w)) {
					}
					return r;
				}
				if (done(0, 4 * w))
					return r;
			}
		}
	}

	static int memcmp(const void *a, const void *b, size_t n)
	{
		auto *p = static_cast<const unsigned char *>(a);
		auto *q = static_cast<const unsigned char *>(b);
		if constexpr (V::masked_loads) {
			// Up to a vector in one load of each, its lanes past n not read.
			if (n <= w) {
				if (mask m = ~V::eq_first(p, q, n) & V::first(n))
					return p[lane(m)] - q[lane(m)];
				return 0;
			}
		}
		if (n < w) {
			if constexpr (w > 16)
				if (n >= 16)
					return vec<typename V::half>::memcmp(a, b, n);
			return small_cmp(p, q, n);
		}
		constexpr mask all = V::all;
		auto found = [&](const unsigned char *r, const unsigned char *s, mask m) {
			size_t i = lane(~m & all);
			return r[i] - s[i];
		};
		for (; n >= 4 * w; n -= 4 * w, p += 4 * w, q += 4 * w) {
			v x = V::bor(V::bxor(V::loadu(p), V::loadu(q)), V::bxor(V::loadu(p + w), V::loadu(q + w)));
			v y = V::bor(V::bxor(V::loadu(p + 2 * w), V::loadu(q + 2 * w)),
				V::bxor(V::loadu(p + 3 * w), V::loadu(q + 3 * w)));
			if (zeros(V::bor(x, y)) != all)
				break;
		}
		for (; n >= w; n -= w, p += w, q += w)
			if (mask m = eq(V::loadu(p), V::loadu(q)); m != all)
				return found(p, q, m);
		// The last vector again, ending where the buffers end.
		if (n) {
			p += n - w;
			q += n - w;
			if (mask m = eq(V::loadu(p), V::loadu(q)); m != all)
				return found(p, q, m);
		}
		return 0;
	}

	static int small_cmp(const unsigned char *p, const unsigned char *q, size_t n)
	{
		if (n >= 8) {
			u64 x = get<u64>(p), y = get<u64>(q);
			if (x != y)
				return differ(x, y, p, q);
			x = get<u64>(p + n - 8);
			y = get<u64>(q + n - 8);
			return x != y ? differ(x, y, p + n - 8, q + n - 8) : 0;
		}
		if (n >= 4) {
			u32 x = get<u32>(p), y = get<u32>(q);
			if (x != y)
				return differ<u64>(x, y, p, q);
			x = get<u32>(p + n - 4);
			y = get<u32>(q + n - 4);
			return x != y ? differ<u64>(x, y, p + n - 4, q + n - 4) : 0;
		}
		for (; n; --n, ++p, ++q)
			if (*p != *q)
				return *p - *q;
		return 0;
	}

	static void *memset(void *d, int c, size_t n)
	{
		auto *p = static_cast<unsigned char *>(d);
		if (n < w) {
			if constexpr (w > 16)
				if (n >= 16)
					return vec<typename V::half>::memset(d, c, n);
			u64 x = 0x0101010101010101ull * static_cast<unsigned char>(c);
			if (n >= 8) {
				put(p, x);
				put(p + n - 8, x);
			} else if (n >= 4) {
				put(p, static_cast<u32>(x));
				put(p + n - 4, static_cast<u32>(x));
			} else if (n) {
				p[0] = p[n / 2] = p[n - 1] = static_cast<unsigned char>(c);
			}
			return d;
		}
		v x = V::splat(c);
		unsigned char *end = p + n;
		if (n <= 2 * w) {
			V::storeu(p, x);
			V::storeu(end - w, x);
			return d;
		}
		four all = {x, x, x, x};
		if (n <= 4 * w) {
			V::storeu(p, x);
			V::storeu(p + w, x);
			V::storeu(end - 2 * w, x);
			V::storeu(end - w, x);
			return d;
		}
		if (V::set_bulk(p, c, n))
			return d;
		V::storeu(p, x);
		auto *r = reinterpret_cast<unsigned char *>((bits(p) + w) & ~(w - 1));
		for (; r + 4 * w <= end; r += 4 * w)
			put4<true>(r, all);
		put4<false>(end - 4 * w, all);
		return d;
	}

	// memmove, and memcpy: what is read before what is written where they
	// overlap, or kept aside.
	static void *memmove(void *d, const void *s, size_t n)
	{
		auto *p = static_cast<unsigned char *>(d);
		auto *q = static_cast<const unsigned char *>(s);
		if (n <= w) {
			// A line's few dozen bytes in one masked copy, with no
			// branch on their count.
			if constexpr (V::masked_loads) {
				V::copy_first(p, q, n);
				return d;
			}
			if constexpr (w > 16)
				if (n > 16)
					return vec<typename V::half>::memmove(d, s, n);
			if (n >= 8) {
				u64 x = get<u64>(q), y = get<u64>(q + n - 8);
				put(p, x);
				put(p + n - 8, y);
			} else if (n >= 4) {
				u32 x = get<u32>(q), y = get<u32>(q + n - 4);
				put(p, x);
				put(p + n - 4, y);
			} else if (n >= 2) {
				u16 x = get<u16>(q), y = get<u16>(q + n - 2);
				put(p, x);
				put(p + n - 2, y);
			} else if (n) {
				*p = *q;
			}
			return d;
		}
		if (n <= 2 * w) {
			v x = V::loadu(q), y = V::loadu(q + n - w);
			V::storeu(p, x);
			V::storeu(p + n - w, y);
			return d;
		}
		if (n <= 4 * w) {
			v x0 = V::loadu(q), x1 = V::loadu(q + w);
			v y0 = V::loadu(q + n - 2 * w), y1 = V::loadu(q + n - w);
			V::storeu(p, x0);
			V::storeu(p + w, x1);
			V::storeu(p + n - 2 * w, y0);
			V::storeu(p + n - w, y1);
			return d;
		}
		if (n <= 8 * w) {
			four x = get4(q), y = get4(q + n - 4 * w);
			put4<false>(p, x);
			put4<false>(p + n - 4 * w, y);
			return d;
		}
		bool apart = bits(p) - bits(q) >= n && bits(q) - bits(p) >= n;
		if (apart && V::copy_bulk(p, q, n))
			return d;
		if (bits(p) - bits(q) >= n) {
			// Forwards: the first vector and the last four kept aside, the
			// destination's vectors aligned between them.
			v head = V::loadu(q);
			four tail = get4(q + n - 4 * w);
			unsigned char *end = p + n;
			auto *r = reinterpret_cast<unsigned char *>((bits(p) + w) & ~(w - 1));
			for (; r + 4 * w <= end; r += 4 * w)
				put4<true>(r, get4(q + (r - p)));
			put4<false>(end - 4 * w, tail);
			V::storeu(p, head);
			return d;
		}
		// Backwards, the mirror image.
		v tail = V::loadu(q + n - w);
		four head = get4(q);
		auto *r = reinterpret_cast<unsigned char *>(bits(p + n) & ~(w - 1));
		while (r > p + 4 * w) {
			r -= 4 * w;
			put4<true>(r, get4(q + (r - p)));
		}
		put4<false>(p, head);
		V::storeu(p + n - w, tail);
		return d;
	}

	struct four {
		v x0, x1, x2, x3;
	};

	// Four vectors from q on, unaligned, all read before any is stored.
	static four get4(const unsigned char *q)
	{
		return {V::loadu(q), V::loadu(q + w), V::loadu(q + 2 * w), V::loadu(q + 3 * w)};
	}

	template <bool aligned> static void put4(unsigned char *p, four f)
	{
		auto put = aligned ? V::store : V::storeu;
		put(p, f.x0);
		put(p + w, f.x1);
		put(p + 2 * w, f.x2);
		put(p + 3 * w, f.x3);
	}
};

} // namespace
} // namespace __console
