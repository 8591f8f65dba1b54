// SPDX-License-Identifier: MIT
// A message in a domain and category: its own translation.
extern "C" char *dcgettext(const char *, const char *msgid, int)
{
	return const_cast<char *>(msgid);
}
