// SPDX-License-Identifier: MIT
#include "stdio.hpp"

void __console_unread(FILE *f)
{
	if (f->rend > f->rpos) {
		// A pipe cannot give its input back; nor does glibc complain.
		int e = *__errno_location();
		__lseek64(f->fd, f->rpos - f->rend, 1);
		set_errno(e);
	}
	f->rpos = f->rend = nullptr;
	f->flags &= ~f_reading;
}
