// SPDX-License-Identifier: MIT
// At most 256 bytes (EIO past them, as glibc), all of them or -1.
using size_t = decltype(sizeof 0);
using ssize_t = decltype(static_cast<char *>(nullptr) - static_cast<char *>(nullptr));

extern "C" {
int *__errno_location();
ssize_t __getrandom(void *buf, size_t n, unsigned flags);

int getentropy(void *buf, size_t n)
{
	if (n > 256) {
		*__errno_location() = 5;
		return -1;
	}
	char *p = static_cast<char *>(buf), *end = p + n;
	while (p < end) {
		ssize_t r = __getrandom(p, static_cast<size_t>(end - p), 0);
		if (r < 0) {
			if (*__errno_location() == 4)	// EINTR
				continue;
			return -1;
		}
		p += r;
	}
	return 0;
}
}
