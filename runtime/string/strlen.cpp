// SPDX-License-Identifier: MIT
extern "C" decltype(sizeof 0) strlen(const char *s)
{
	const char *p = s;
	while (*p)
		++p;
	return static_cast<decltype(sizeof 0)>(p - s);
}
