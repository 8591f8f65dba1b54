// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) is of class graph in l: its bit, as glibc gives it.
extern "C" int __isgraph_l(int c, locale_t l)
{
	return __console::ctype_is(c, __console::is_graph, l);
}

extern "C" [[gnu::weak, gnu::alias("__isgraph_l")]] int isgraph_l(int, locale_t);
