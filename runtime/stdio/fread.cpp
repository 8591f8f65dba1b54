// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// n items of size bytes from f into p: how many whole items came. What is
// buffered first; then, for a buffer's worth or more, whole buffers read
// straight into p, as glibc reads them.
size_t fread(void *p, size_t size, size_t n, FILE *f)
{
	size_t want = size * n, left = want;
	if (!want || __console_to_read(f))
		return 0;
	char *s = static_cast<char *>(p);
	size_t block = static_cast<size_t>(f->bufend - f->buf);
	for (;;) {
		size_t have = static_cast<size_t>(f->rend - f->rpos);
		size_t k = left < have ? left : have;
		memcpy(s, f->rpos, k);
		f->rpos += k;
		s += k;
		left -= k;
		if (!left)
			break;
		if (left < block) {
			if (!__console_fill(f))
				break;
			continue;
		}
		if (f->flags & f_eof)
			break;
		size_t count = block >= 128 ? left - left % block : left;
		ssize_t r = __read(f->fd, s, count);
		if (r <= 0) {
			f->flags |= r ? f_err : f_eof;
			break;
		}
		s += r;
		left -= static_cast<size_t>(r);
	}
	return (want - left) / size;
}

CONSOLE_ALIAS(fread, fread_unlocked, size_t)(void *, size_t, size_t, FILE *);
