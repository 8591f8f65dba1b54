// SPDX-License-Identifier: MIT
#include "stdio.hpp"

using namespace console::sys;

// As glibc reads a mode: r, w or a, then up to six of + x e (b and
// anything else taken and ignored).
int __console_mode(const char *mode, int *oflags)
{
	int flags, o;
	switch (*mode) {
	case 'r':
		flags = f_nowr, o = 0;
		break;
	case 'w':
		flags = f_nord, o = 1 | o_creat | o_trunc;
		break;
	case 'a':
		flags = f_nord | f_append, o = 1 | o_creat | o_append;
		break;
	default:
		set_errno(e_inval);
		return -1;
	}
	for (int i = 1; i < 7 && mode[i]; ++i) {
		if (mode[i] == '+')
			flags &= ~(f_nord | f_nowr), o = (o & ~3) | 2;
		else if (mode[i] == 'x')
			o |= o_excl;
		else if (mode[i] == 'e')
			o |= o_cloexec;
	}
	*oflags = o;
	return flags;
}
