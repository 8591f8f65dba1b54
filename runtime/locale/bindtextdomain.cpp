// SPDX-License-Identifier: MIT
// Where a domain's catalogues would be: dir where one is given, else
// gettext's default. None is ever read.
extern "C" char *bindtextdomain(const char *, const char *dir)
{
	return const_cast<char *>(dir ? dir : "/usr/share/locale");
}
