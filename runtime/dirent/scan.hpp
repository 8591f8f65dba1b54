// SPDX-License-Identifier: MIT
// scandir and scandir64 through one template, on the entry type E that
// readdir R gives.
#pragma once

#include "dir.hpp"

namespace {

template <class E> using scan_filter = int (*)(const E *);
template <class E> using scan_order = int (*)(const E **, const E **);

// list[0, n) in order by cmp, merged a run at a time through tmp.
template <class E> void scan_sort(E **list, E **tmp, size_t n, scan_order<E> cmp)
{
	for (size_t w = 1; w < n; w *= 2) {
		for (size_t lo = 0; lo < n; lo += 2 * w) {
			size_t mid = lo + w < n ? lo + w : n, hi = lo + 2 * w < n ? lo + 2 * w : n;
			size_t i = lo, j = mid, k = lo;
			while (i < mid && j < hi)
				tmp[k++] = cmp(const_cast<const E **>(&list[j]), const_cast<const E **>(&list[i])) < 0
						   ? list[j++] : list[i++];
			while (i < mid)
				tmp[k++] = list[i++];
			while (j < hi)
				tmp[k++] = list[j++];
		}
		for (size_t i = 0; i < n; ++i)
			list[i] = tmp[i];
	}
}

// The entries of path's folder that filter keeps (all, where it is null),
// each a copy from malloc, into a list from malloc in order by cmp where
// given: their count, or -1 with errno and nothing kept.
template <class E> int scan(const char *path, E ***out, scan_filter<E> filter, scan_order<E> cmp, E *(*next)(DIR *))
{
	DIR *d = __opendir(path);
	if (!d)
		return -1;
	E **list = nullptr;
	size_t n = 0, room = 0;
	int *err = __errno_location(), saved = *err, e = 0;
	*err = 0;
	while (E *ent = next(d)) {
		if (filter && !filter(ent))
			continue;
		if (n == room) {
			room = room ? 2 * room : 16;
			auto **grown = static_cast<E **>(realloc(list, room * sizeof(E *)));
			if (!grown) {
				e = e_nomem;
				break;
			}
			list = grown;
		}
		auto *copy = static_cast<E *>(malloc(ent->d_reclen));
		if (!copy) {
			e = e_nomem;
			break;
		}
		auto *from = reinterpret_cast<const char *>(ent);
		auto *to = reinterpret_cast<char *>(copy);
		for (size_t i = 0; i < ent->d_reclen; ++i)
			to[i] = from[i];
		list[n++] = copy;
	}
	if (!e)
		e = *err;
	if (!e && cmp && n > 1) {
		auto **tmp = static_cast<E **>(malloc(n * sizeof(E *)));
		if (tmp) {
			scan_sort(list, tmp, n, cmp);
			free(tmp);
		} else
			e = e_nomem;
	}
	__closedir(d);
	if (e) {
		while (n)
			free(list[--n]);
		free(list);
		*err = e;
		return -1;
	}
	*err = saved;
	*out = list;
	return static_cast<int>(n);
}

// The order of two names as strcmp's, which is strcoll's in the C locale.
inline int scan_names(const char *a, const char *b)
{
	while (*a && *a == *b)
		++a, ++b;
	return static_cast<unsigned char>(*a) - static_cast<unsigned char>(*b);
}

} // namespace
