// SPDX-License-Identifier: MIT
// The word version (strlen_word.cpp), which the streams share.
using size_t = decltype(sizeof 0);

extern "C" size_t __console_strlen_word(const char *);

extern "C" size_t strlen(const char *s)
{
	return __console_strlen_word(s);
}
