// SPDX-License-Identifier: MIT
// The codeset a domain's messages would be given in: as asked, since every
// message is its own translation; null where none was asked for.
extern "C" char *bind_textdomain_codeset(const char *, const char *codeset)
{
	return const_cast<char *>(codeset);
}
