// SPDX-License-Identifier: MIT
// A new folder of the template's name made unique, its owner's alone.
#include "fd.hpp"
#include "tempname.hpp"

namespace {

int make(const char *path)
{
	return __mkdir(path, 0700);
}

} // namespace

extern "C" char *mkdtemp(char *tmpl)
{
	return __console_tempname(tmpl, make) < 0 ? nullptr : tmpl;
}
