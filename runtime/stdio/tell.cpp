// SPDX-License-Identifier: MIT
#include "stdio.hpp"

off64_t __console_tell(FILE *f)
{
	// Appended output lands at the end, wherever the offset stood.
	int whence = f->flags & f_append && f->wpos > f->wbase ? 2 : 1;
	off64_t pos = __lseek64(f->fd, 0, whence);
	if (pos < 0)
		return -1;
	if (f->flags & f_reading)
		return pos - (f->rend - f->rpos);
	if (f->flags & f_writing)
		return pos + (f->wpos - f->wbase);
	return pos;
}
