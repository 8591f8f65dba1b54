// SPDX-License-Identifier: MIT
#include "fd.hpp"

extern "C" [[noreturn]] void __chk_fail();

// getcwd fortified: the call, or the end where size is past the buffer.
extern "C" char *__getcwd_chk(char *buf, size_t size, size_t room)
{
	if (size > room)
		__chk_fail();
	return __getcwd(buf, size);
}
