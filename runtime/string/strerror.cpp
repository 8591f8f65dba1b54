// SPDX-License-Identifier: MIT
// The message of an errno value, in glibc's words, for <system_error>'s
// message() and what(); "Unknown error N" for any other.
extern "C" const char *__console_errmsg(int e);

namespace {

char unknown[sizeof "Unknown error -2147483648"];

} // namespace

extern "C" char *strerror(int e)
{
	if (const char *m = __console_errmsg(e))
		return const_cast<char *>(m);
	char *p = unknown;
	for (const char *s = "Unknown error "; *s;)
		*p++ = *s++;
	unsigned u = e < 0 ? 0u - static_cast<unsigned>(e) : static_cast<unsigned>(e);
	if (e < 0)
		*p++ = '-';
	char d[10], *q = d;
	do
		*q++ = static_cast<char>('0' + u % 10);
	while (u /= 10);
	while (q != d)
		*p++ = *--q;
	*p = 0;
	return unknown;
}
