// SPDX-License-Identifier: MIT
// A new file of the template's name made unique, read-write for its owner
// alone, open: its descriptor.
#include "fd.hpp"
#include "tempname.hpp"

namespace {

int make(const char *path)
{
	using namespace console::sys;
	return __open(path, 2 | o_creat | o_excl, 0600);	// O_RDWR
}

} // namespace

extern "C" int mkstemp(char *tmpl)
{
	return __console_tempname(tmpl, make);
}

CONSOLE_ALIAS(mkstemp, mkstemp64, int)(char *tmpl);
