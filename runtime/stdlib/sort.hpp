// SPDX-License-Identifier: MIT
// qsort as glibc 2.36 sorts: a stable merge sort through a buffer (on the
// stack under 1024 bytes, else malloc'd, up to a quarter of the physical
// memory as sysconf counts it), and where no buffer can be had,
// glibc's in-place quicksort (median of three, partitions of 4 or fewer
// left to a final insertion sort), which puts equal elements where it does.
#pragma once

using size_t = decltype(sizeof 0);

extern "C" {
void *malloc(size_t);
void free(void *);
int *__errno_location();
long __sysconf(int name);
}

namespace __console {

inline void swap_bytes(char *a, char *b, size_t n)
{
	while (n--) {
		char t = *a;
		*a++ = *b;
		*b++ = t;
	}
}

inline void copy_bytes(char *d, const char *s, size_t n)
{
	while (n--)
		*d++ = *s++;
}

// Sorts n elements of size s at b, through t's n * s bytes.
template <class Less> void merge_sort(char *b, size_t n, size_t s, char *t, Less &cmp)
{
	if (n <= 1)
		return;
	size_t n1 = n / 2, n2 = n - n1;
	char *b1 = b, *b2 = b + n1 * s;
	merge_sort(b1, n1, s, t, cmp);
	merge_sort(b2, n2, s, t, cmp);
	char *out = t;
	while (n1 > 0 && n2 > 0) {
		if (cmp(b1, b2) <= 0) {
			copy_bytes(out, b1, s);
			b1 += s;
			--n1;
		} else {
			copy_bytes(out, b2, s);
			b2 += s;
			--n2;
		}
		out += s;
	}
	if (n1 > 0)
		copy_bytes(out, b1, n1 * s);
	copy_bytes(b, t, (n - n2) * s);
}

template <class Less> void quick_sort(char *base, size_t n, size_t s, Less &cmp)
{
	if (n == 0)
		return;
	const size_t thresh = 4 * s;
	if (n > 4) {
		struct range {
			char *lo, *hi;
		} stack[8 * sizeof(size_t)], *top = stack;
		char *lo = base, *hi = base + s * (n - 1);
		*top++ = {nullptr, nullptr};
		while (top > stack) {
			char *mid = lo + s * ((static_cast<size_t>(hi - lo) / s) >> 1);
			if (cmp(mid, lo) < 0)
				swap_bytes(mid, lo, s);
			if (cmp(hi, mid) < 0) {
				swap_bytes(mid, hi, s);
				if (cmp(mid, lo) < 0)
					swap_bytes(mid, lo, s);
			}
			char *left = lo + s, *right = hi - s;
			do {
				while (cmp(left, mid) < 0)
					left += s;
				while (cmp(mid, right) < 0)
					right -= s;
				if (left < right) {
					swap_bytes(left, right, s);
					if (mid == left)
						mid = right;
					else if (mid == right)
						mid = left;
					left += s;
					right -= s;
				} else if (left == right) {
					left += s;
					right -= s;
					break;
				}
			} while (left <= right);
			// The larger part waits on the stack, the smaller goes on;
			// parts of 4 or fewer wait for the insertion sort.
			size_t lsize = static_cast<size_t>(right - lo), rsize = static_cast<size_t>(hi - left);
			if (lsize <= thresh) {
				if (rsize <= thresh) {
					--top;
					lo = top->lo;
					hi = top->hi;
				} else {
					lo = left;
				}
			} else if (rsize <= thresh) {
				hi = right;
			} else if (right - lo > hi - left) {
				*top++ = {lo, right};
				lo = left;
			} else {
				*top++ = {left, hi};
				hi = right;
			}
		}
	}
	// The least of the first 5 to the front, a sentinel for the insertion.
	char *end = base + s * (n - 1), *least = base;
	char *limit = end < base + thresh ? end : base + thresh;
	for (char *p = least + s; p <= limit; p += s)
		if (cmp(p, least) < 0)
			least = p;
	if (least != base)
		swap_bytes(least, base, s);
	for (char *run = base + 2 * s; run <= end; run += s) {
		char *to = run - s;
		while (cmp(run, to) < 0)
			to -= s;
		to += s;
		if (to != run)
			// The element at run into place at to, a byte at a time.
			for (char *trav = run + s - 1; trav >= run; --trav) {
				char c = *trav, *h = trav;
				for (char *l = trav - s; l >= to; h = l, l -= s)
					*h = *l;
				*h = c;
			}
	}
}

// Elements past 32 bytes are sorted by pointer, then moved once each, a
// cycle of the permutation at a time, as glibc does.
template <class Less> void sort_indirect(char *b, size_t n, size_t s, char *t, Less &cmp)
{
	char **tp = reinterpret_cast<char **>(t + n * sizeof(char *));
	char *hold = reinterpret_cast<char *>(tp + n);
	for (size_t i = 0; i < n; ++i)
		tp[i] = b + i * s;
	auto by_element = [&cmp](const void *x, const void *y) {
		return cmp(*static_cast<char *const *>(x), *static_cast<char *const *>(y));
	};
	merge_sort(reinterpret_cast<char *>(tp), n, sizeof(char *), t, by_element);
	char *ip = b;
	for (size_t i = 0; i < n; ++i, ip += s) {
		char *kp = tp[i];
		if (kp == ip)
			continue;
		size_t j = i;
		char *jp = ip;
		copy_bytes(hold, ip, s);
		do {
			size_t k = static_cast<size_t>(kp - b) / s;
			tp[j] = jp;
			copy_bytes(jp, kp, s);
			j = k;
			jp = kp;
			kp = tp[k];
		} while (kp != ip);
		tp[j] = jp;
		copy_bytes(jp, hold, s);
	}
}

template <class Less> void sort(void *b, size_t n, size_t s, Less cmp)
{
	char *base = static_cast<char *>(b);
	bool indirect = s > 32;
	// glibc's sizes, which decide between the stack, malloc and none.
	size_t size = indirect ? 2 * n * sizeof(void *) + s : n * s;
	if ((indirect ? n > __SIZE_MAX__ / (2 * sizeof(void *)) - s : s && n > __SIZE_MAX__ / s)) {
		quick_sort(base, n, s, cmp);
		return;
	}
	alignas(16) char small[1024];
	char *t = small;
	if (size >= sizeof small) {
		// glibc's limit: a quarter of the physical memory, none where
		// sysconf does not know it.
		static long pages, page;
		if (!page) {
			pages = __sysconf(85);	// _SC_PHYS_PAGES
			pages = (pages == -1 ? __LONG_MAX__ : pages) / 4;
			page = __sysconf(30);	// _SC_PAGESIZE
			if (page <= 0)
				page = 4096;
		}
		if (size / static_cast<size_t>(page) > static_cast<size_t>(pages)) {
			quick_sort(base, n, s, cmp);
			return;
		}
		int saved = *__errno_location();
		t = static_cast<char *>(malloc(size));
		*__errno_location() = saved;
		if (!t) {
			quick_sort(base, n, s, cmp);
			return;
		}
	}
	if (indirect)
		sort_indirect(base, n, s, t, cmp);
	else
		merge_sort(base, n, s, t, cmp);
	if (t != small)
		free(t);
}

} // namespace __console
