// SPDX-License-Identifier: MIT
#include "dir.hpp"

using namespace console::sys;

// The stream's next entry, which the next call may overwrite: it, or null
// at the end (errno as it was) or on failure (errno set).
dirent64 *__readdir64(DIR *d)
{
	if (d->pos >= d->end) {
		long r = fd_result(call3(nr_getdents64, d->fd, reinterpret_cast<long>(d->buf),
					 sizeof d->buf));
		if (r <= 0)
			return nullptr;
		d->pos = 0;
		d->end = static_cast<unsigned>(r);
	}
	auto *e = reinterpret_cast<dirent64 *>(d->buf + d->pos);
	d->pos += e->d_reclen;
	++d->read;
	return e;
}

CONSOLE_ALIAS(__readdir64, readdir64, dirent64 *)(DIR *);
