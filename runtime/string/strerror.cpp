// SPDX-License-Identifier: MIT
// The message of an errno value, in glibc's words, for <system_error>'s
// message() and what(); "Unknown error N" for any other.
extern "C" {
const char *__console_errmsg(int e);
char *__console_decimal(char *p, const char *prefix, int v);
}

namespace {

char unknown[sizeof "Unknown error -2147483648"];

} // namespace

extern "C" char *strerror(int e)
{
	if (const char *m = __console_errmsg(e))
		return const_cast<char *>(m);
	__console_decimal(unknown, "Unknown error ", e);
	return unknown;
}
