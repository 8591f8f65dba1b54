// SPDX-License-Identifier: MIT
#include "stdio.hpp"

extern "C" void *realloc(void *, size_t);

// A line of f up to and with delim, zero-terminated in *line, which grows
// by realloc as it needs (*n its size; from null, 120 bytes first, as
// glibc): the bytes read, or -1 at end of file, on error or with no memory.
extern "C" ssize_t __getdelim(char **line, size_t *n, int delim, FILE *f)
{
	if (!line || !n) {
		set_errno(e_inval);
		return -1;
	}
	if (!*line || !*n) {
		*n = 120;
		if (!(*line = static_cast<char *>(realloc(*line, *n))))
			return -1;
	}
	if (__console_to_read(f) || (f->rpos == f->rend && !__console_fill(f)))
		return -1;
	size_t len = 0;
	for (;;) {
		size_t k = static_cast<size_t>(f->rend - f->rpos);
		auto *end = static_cast<char *>(memchr(f->rpos, delim, k));
		if (end)
			k = static_cast<size_t>(end + 1 - f->rpos);
		if (len + k + 1 > *n) {
			size_t want = len + k + 1 < 2 * *n ? 2 * *n : len + k + 1;
			auto *p = static_cast<char *>(realloc(*line, want));
			if (!p)
				return -1;
			*line = p;
			*n = want;
		}
		memcpy(*line + len, f->rpos, k);
		f->rpos += k;
		len += k;
		if (end || !__console_fill(f))
			break;
	}
	(*line)[len] = 0;
	return static_cast<ssize_t>(len);
}

CONSOLE_ALIAS(__getdelim, getdelim, ssize_t)(char **, size_t *, int, FILE *);
