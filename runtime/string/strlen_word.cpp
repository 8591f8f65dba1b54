// SPDX-License-Identifier: MIT
// strlen a word at a time, by a name of the runtime's own: what the
// streams call, and the public strlen where the family has nothing faster.
#include "word.hpp"

extern "C" decltype(sizeof 0) __console_strlen_word(const char *s)
{
	return __console::strlen(s);
}
