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
using pid_t = int;
using uid_t = unsigned;
using gid_t = unsigned;

// The public name as a weak alias of the runtime's own, in its member.
#define CONSOLE_ALIAS(own, name, type) \
	extern "C" [[gnu::weak, gnu::alias(#own)]] type name

struct iovec;
struct pollfd;
struct timespec;
struct utsname;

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
int __access(const char *path, int mode);
int __faccessat(int dirfd, const char *path, int mode, int flags);
int __mkdir(const char *path, mode_t mode);
int __mkdirat(int dirfd, const char *path, mode_t mode);
int __rmdir(const char *path);
int __link(const char *from, const char *to);
int __linkat(int olddirfd, const char *from, int newdirfd, const char *to, int flags);
int __symlink(const char *target, const char *path);
int __symlinkat(const char *target, int dirfd, const char *path);
ssize_t __readlink(const char *path, char *buf, size_t n);
ssize_t __readlinkat(int dirfd, const char *path, char *buf, size_t n);
int __chdir(const char *path);
int __chmod(const char *path, mode_t mode);
int __truncate(const char *path, off_t len);
int __truncate64(const char *path, off64_t len);
int __ftruncate(int fd, off_t len);
int __ftruncate64(int fd, off64_t len);
int __utimensat(int dirfd, const char *path, const struct timespec *times, int flags);
pid_t __getpid();
pid_t __getppid();
uid_t __getuid();
uid_t __geteuid();
gid_t __getgid();
gid_t __getegid();
int __uname(struct utsname *u);
int __getpagesize();
long __sysconf(int name);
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

// As fd_result, for a 64-bit result where long is 32-bit.
inline long long fd_result64(long long r)
{
	if (r < 0 && r > -4096) {
		*__errno_location() = static_cast<int>(-r);
		return -1;
	}
	return r;
}

// A 64-bit argument's two registers, in the ABI's order: the low half
// first where it is little-endian.
struct fd_halves {
	long first, second;
	explicit fd_halves(long long v)
	{
		auto u = static_cast<unsigned long long>(v);
		long lo = static_cast<long>(u), hi = static_cast<long>(u >> 32);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
		first = hi, second = lo;
#else
		first = lo, second = hi;
#endif
	}
};

// open's mode, the argument after its flags: there, and read, only where
// the flags create a file.
inline unsigned fd_mode(int flags, __builtin_va_list &ap)
{
	using namespace console::sys;
	bool creates = (flags & o_creat) || (flags & o_tmpfile) == o_tmpfile;
	return creates ? __builtin_va_arg(ap, unsigned) : 0;
}

// errno values that are the same on every ABI.
constexpr int e_noent = 2, e_badf = 9, e_nomem = 12, e_notdir = 20, e_inval = 22, e_range = 34;

// Where a path is taken relative to: the current directory.
constexpr long at_fdcwd = -100;

} // namespace
