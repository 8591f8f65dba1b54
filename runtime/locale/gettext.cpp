// SPDX-License-Identifier: MIT
// libstdc++'s messages are looked up through it: there are no catalogues,
// so each is its own translation.
extern "C" char *gettext(const char *msgid)
{
	return const_cast<char *>(msgid);
}
