// SPDX-License-Identifier: MIT
#include "stdio.hpp"

void __console_setup(FILE *f)
{
	if (!(f->flags & (f_set | f_unbuf))) {
		// As glibc's: errno is not isatty's to set.
		int e = *__errno_location();
		if (__isatty(f->fd) == 1)
			f->flags |= f_line;
		set_errno(e);
	}
	f->flags |= f_set;
	if (!(f->flags & f_linked)) {
		f->flags |= f_linked;
		f->chain = __console_files;
		__console_files = f;
	}
}
