// SPDX-License-Identifier: MIT
// The kernel's random bytes, as glibc 2.36 gives them, retried where a
// signal cuts the call short; where the kernel has none, the end.
using size_t = decltype(sizeof 0);
using ssize_t = decltype(static_cast<char *>(nullptr) - static_cast<char *>(nullptr));

extern "C" {
int *__errno_location();
ssize_t __getrandom(void *buf, size_t n, unsigned flags);
[[noreturn]] void __console_die(const char *msg);

void arc4random_buf(void *buf, size_t n)
{
	int saved = *__errno_location();
	char *p = static_cast<char *>(buf), *end = p + n;
	while (p < end) {
		ssize_t r = __getrandom(p, static_cast<size_t>(end - p), 0);
		if (r < 0) {
			if (*__errno_location() == 4)
				continue;
			__console_die("Fatal glibc error: cannot get entropy for arc4random\n");
		}
		p += r;
	}
	*__errno_location() = saved;
}
}
