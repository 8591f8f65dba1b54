// SPDX-License-Identifier: MIT
// glibc's buffering, down to its writes: what fits goes into the buffer
// (on a line-buffered stream, through the last line feed, then written);
// past that the buffer is written, then whole buffers' worth straight from
// the caller, and the rest is buffered, each line of it written as it ends.
#include "stdio.hpp"

namespace {

// The last line feed in p[0, n), or null.
const char *last_line_feed(const char *p, size_t n)
{
	while (n)
		if (p[--n] == '\n')
			return p + n;
	return nullptr;
}

// The first line feed in p[0, n), or null.
const char *first_line_feed(const char *p, size_t n)
{
	for (; n; ++p, --n)
		if (*p == '\n')
			return p;
	return nullptr;
}

// n bytes at p into f's buffer, which has room.
void take(FILE *f, const char *p, size_t n)
{
	copy(f->wpos, p, n);
	f->wpos += n;
}

// n bytes, fewer than the buffer holds, into an empty buffer: how many
// were taken, those before a line whose write failed.
size_t tail(FILE *f, const char *p, size_t n)
{
	size_t taken = 0;
	while (n) {
		const char *nl = f->flags & f_line ? first_line_feed(p, n) : nullptr;
		size_t k = nl ? static_cast<size_t>(nl + 1 - p) : n;
		take(f, p, k);
		if (nl && __console_flush(f))
			return taken;
		p += k;
		n -= k;
		taken += k;
	}
	return taken;
}

} // namespace

size_t __console_put(FILE *f, const char *p, size_t n)
{
	// A stream not yet writing takes nothing into its buffer first, as
	// glibc's does not.
	bool was = f->flags & f_writing;
	if (__console_to_write(f))
		return 0;
	size_t room = was && !(f->flags & f_unbuf) ? static_cast<size_t>(f->bufend - f->wpos) : 0;
	size_t head = n < room ? n : room;
	bool line = false;
	if (f->flags & f_line && n <= room) {
		const char *nl = last_line_feed(p, n);
		line = nl;
		if (nl)
			head = static_cast<size_t>(nl + 1 - p);
	}
	take(f, p, head);
	size_t rest = n - head;
	if (!rest && !line)
		return n;
	// glibc counts bytes that reached the buffer as taken, even when
	// writing the buffer then failed.
	if (__console_flush(f))
		return rest ? head : n;
	p += head;
	size_t block = static_cast<size_t>(f->bufend - f->buf);
	size_t direct = block >= 128 ? rest - rest % block : rest;
	if (direct) {
		size_t w = __console_write(f, p, direct);
		if (w < direct)
			return head + w;
		p += direct;
		rest -= direct;
	}
	return n - rest + tail(f, p, rest);
}
