// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) is of class graph in the thread's locale: its bit, as glibc gives it.
extern "C" int isgraph(int c)
{
	return __console::ctype_is(c, __console::is_graph, __console_locale);
}
