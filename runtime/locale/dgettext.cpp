// SPDX-License-Identifier: MIT
// A message in a domain: each is its own translation, there being no
// catalogues.
extern "C" char *dgettext(const char *, const char *msgid)
{
	return const_cast<char *>(msgid);
}
