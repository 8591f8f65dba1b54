// SPDX-License-Identifier: MIT
#include "stdio.hpp"

using namespace console::sys;

// f closed and opened again on path (null: on its own file) with mode,
// on the same descriptor as glibc keeps it: f, or null with errno and f
// closed.
FILE *freopen(const char *path, const char *mode, FILE *f)
{
	char name[32];
	int old = f->fd;
	if (!path) {
		// Its file again, through /proc/self/fd.
		const char prefix[] = "/proc/self/fd/";
		memcpy(name, prefix, sizeof prefix - 1);
		char digits[12], *d = digits;
		unsigned v = static_cast<unsigned>(old);
		do
			*d++ = static_cast<char>('0' + v % 10);
		while (v /= 10);
		char *o = name + sizeof prefix - 1;
		while (d != digits)
			*o++ = *--d;
		*o = 0;
		path = name;
	}
	if (f->flags & f_writing)
		__console_flush(f);
	if (f->flags & f_reading)
		__console_unread(f);
	int o;
	int flags = __console_mode(mode, &o);
	int fd = flags < 0 ? -1 : __open64(path, o, 0666);
	if (fd >= 0 && old >= 0 && fd != old) {
		long r = fd_result(call3(nr_dup3, fd, old, o & o_cloexec));
		__close(fd);
		fd = r < 0 ? -1 : old;
	} else if (fd < 0 && old >= 0) {
		int e = *__errno_location();
		__close(old);
		set_errno(e);
	}
	int keep = f->flags & (f_heap | f_linked);
	f->flags = fd < 0 ? f_nord | f_nowr | keep : flags | keep;
	f->fd = fd;
	f->rpos = f->rend = f->wbase = f->wpos = f->wend = nullptr;
	if (f->own)
		f->buf = f->own, f->bufend = f->own + buffer_size;
	else
		f->buf = &f->one, f->bufend = &f->one + 1, f->flags |= f_unbuf;
	return fd < 0 ? nullptr : f;
}

CONSOLE_ALIAS(freopen, freopen64, FILE *)(const char *, const char *, FILE *);
