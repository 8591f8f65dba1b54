// SPDX-License-Identifier: MIT
#include "sys.hpp"

using size_t = decltype(sizeof 0);
using ssize_t = decltype(static_cast<char *>(nullptr) - static_cast<char *>(nullptr));

extern "C" int *__errno_location();

// May return fewer than n bytes, or -1 with EINTR; arc4random_buf and getentropy loop for the
// rest.
extern "C" ssize_t __getrandom(void *buf, size_t n, unsigned flags)
{
	long r = console::sys::call3(console::sys::nr_getrandom, reinterpret_cast<long>(buf), static_cast<long>(n), flags);
	if (r < 0) {
		*__errno_location() = static_cast<int>(-r);
		return -1;
	}
	return r;
}

// Weak, so a program may define its own getrandom while the runtime's callers keep __getrandom.
extern "C" [[gnu::weak, gnu::alias("__getrandom")]] ssize_t getrandom(void *buf, size_t n, unsigned flags);
