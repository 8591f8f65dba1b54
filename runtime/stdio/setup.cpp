// SPDX-License-Identifier: MIT
#include "stdio.hpp"

void __console_setup(FILE *f)
{
	if (!(f->flags & (f_set | f_unbuf))) {
		// A terminal's attributes read as isatty reads them, but with
		// errno left as it was, as glibc leaves it.
		alignas(8) char attributes[64];	// the largest kernel termios is 44 bytes
		if (!console::sys::call3(console::sys::nr_ioctl, f->fd, console::sys::tcgets,
			reinterpret_cast<long>(attributes)))
			f->flags |= f_line;
	}
	f->flags |= f_set;
	if (!(f->flags & f_linked)) {
		f->flags |= f_linked;
		f->chain = __console_files;
		__console_files = f;
	}
}
