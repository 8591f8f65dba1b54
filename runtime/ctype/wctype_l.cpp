// SPDX-License-Identifier: MIT
// The class a name stands for in l, as a descriptor for iswctype: its bit
// in the class table; 0 for a name that is no class.
#include "ctype/ctype.hpp"

using namespace __console;

namespace {
struct named {
	const char *name;
	unsigned short bit;
};

const named classes[] = {
	{"alnum", is_alnum}, {"alpha", is_alpha}, {"blank", is_blank}, {"cntrl", is_cntrl},
	{"digit", is_digit}, {"graph", is_graph}, {"lower", is_lower}, {"print", is_print},
	{"punct", is_punct}, {"space", is_space}, {"upper", is_upper}, {"xdigit", is_xdigit},
};
} // namespace

extern "C" unsigned long __wctype_l(const char *name, locale_t)
{
	for (const named &c : classes)
		if (!strcmp(c.name, name))
			return c.bit;
	return 0;
}

extern "C" [[gnu::weak, gnu::alias("__wctype_l")]] unsigned long wctype_l(const char *, locale_t);
