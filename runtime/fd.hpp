// SPDX-License-Identifier: MIT
// The file and process calls under the runtime's own names, which the rest
// of the runtime calls: a user may define read or write of their own, and
// these are not theirs. Each member defines one of them strongly and the
// public name as a weak alias of it. Failures are -1 with errno.
#pragma once

#include "sys.hpp"

using size_t = decltype(sizeof 0);
using ssize_t = __PTRDIFF_TYPE__;
#if __SIZEOF_LONG__ == 8
using off64_t = long;
#else
using off64_t = long long;
#endif
#ifdef CONSOLE_SYS_OFF64
using off_t = off64_t;
#else
using off_t = long;
#endif
using mode_t = unsigned;

// The public name as a weak alias of the runtime's own, in its member.
#define CONSOLE_ALIAS(own, name, type) \
	extern "C" [[gnu::weak, gnu::alias(#own)]] type name

struct iovec;
struct pollfd;

extern "C" {
int *__errno_location();

ssize_t __read(int fd, void *buf, size_t n);
ssize_t __write(int fd, const void *buf, size_t n);
int __open(const char *path, int flags, ...);
int __open64(const char *path, int flags, ...);
int __openat(int dirfd, const char *path, int flags, ...);
int __openat64(int dirfd, const char *path, int flags, ...);
int __close(int fd);
off_t __lseek(int fd, off_t off, int whence);
off64_t __lseek64(int fd, off64_t off, int whence);
int __ioctl(int fd, unsigned long request, ...);
int __isatty(int fd);
ssize_t __readv(int fd, const struct iovec *iov, int n);
ssize_t __writev(int fd, const struct iovec *iov, int n);
int __fcntl(int fd, int cmd, ...);
int __fcntl64(int fd, int cmd, ...);
int __poll(struct pollfd *fds, unsigned long n, int timeout);
int __pipe(int fds[2]);
int __pipe2(int fds[2], int flags);
int __dup(int fd);
int __dup2(int fd, int to);
int __dup3(int fd, int to, int flags);
int __unlink(const char *path);
int __unlinkat(int dirfd, const char *path, int flags);
int __renameat(int olddirfd, const char *from, int newdirfd, const char *to);
char *__getcwd(char *buf, size_t size);
}

namespace {

// A system call's result as C gives it: -1 and errno where the kernel
// refused.
inline long fd_result(long r)
{
	if (static_cast<unsigned long>(r) > -4096UL) {
		*__errno_location() = static_cast<int>(-r);
		return -1;
	}
	return r;
}

// Whether open's flags ask for a mode: where they create a file.
inline bool fd_takes_mode(int flags)
{
	using namespace console::sys;
	return (flags & o_creat) || (flags & o_tmpfile) == o_tmpfile;
}

// errno values that are the same on every ABI.
constexpr int e_noent = 2, e_badf = 9, e_nomem = 12, e_inval = 22, e_range = 34;

// Where a path is taken relative to: the current directory.
constexpr long at_fdcwd = -100;

} // namespace
