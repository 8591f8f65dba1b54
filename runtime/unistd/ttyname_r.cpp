// SPDX-License-Identifier: MIT
#include "stat/stat.hpp"

namespace {

// Sets errno to e and gives it.
int fail(int e)
{
	*__errno_location() = e;
	return e;
}

} // namespace

// The name of the terminal fd is into buf, n bytes with its NUL: 0, or the
// errno (also set): EBADF, ENOTTY, ERANGE where n is too few, EINVAL for
// no buf; ENODEV where /proc names no file that fstat finds fd's to be, as
// glibc's before it searches /dev, which this does not.
int __ttyname_r(int fd, char *buf, size_t n)
{
	if (!buf)
		return fail(e_inval);
	if (n < sizeof "/dev/pts/")
		return fail(e_range);
	if (!__isatty(fd))
		return *__errno_location();
	stat64_buf st, at;
	if (__fstat64(fd, &st) < 0)
		return *__errno_location();
	char path[32];
	ssize_t r = __readlink(fd_proc_path(path, fd), buf, n - 1);
	if (r < 0)
		return *__errno_location();
	if (static_cast<size_t>(r) == n - 1)
		return fail(e_range);
	buf[r] = 0;
	if (buf[0] != '/' || __stat64(buf, &at) < 0 || at.st_ino != st.st_ino || at.st_dev != st.st_dev ||
	    at.st_rdev != st.st_rdev)
		return fail(e_nodev);
	return 0;
}

CONSOLE_ALIAS(__ttyname_r, ttyname_r, int)(int, char *, size_t);
