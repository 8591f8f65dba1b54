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
// lseek's, truncate's and ftruncate's own off_t: long but on RV32.
#ifdef CONSOLE_SYS_OFF64
using fd_off = off64_t;
#else
using fd_off = long;
#endif
// As the C library's headers have it, in a member built for 64-bit offsets
// (-D_FILE_OFFSET_BITS=64) too.
#if defined(_FILE_OFFSET_BITS) && _FILE_OFFSET_BITS == 64
using off_t = off64_t;
#else
using off_t = fd_off;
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
// glibc's struct utsname: the kernel's, six fields of 65 bytes.
struct utsname {
	char sysname[65], nodename[65], release[65], version[65], machine[65], domainname[65];
};

extern "C" {
int *__errno_location();

ssize_t __read(int fd, void *buf, size_t n);
ssize_t __write(int fd, const void *buf, size_t n);
int __open(const char *path, int flags, ...);
int __open64(const char *path, int flags, ...);
int __openat(int dirfd, const char *path, int flags, ...);
int __openat64(int dirfd, const char *path, int flags, ...);
int __close(int fd);
fd_off __lseek(int fd, fd_off off, int whence);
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
int __fchmod(int fd, mode_t mode);
int __fchmodat(int dirfd, const char *path, mode_t mode, int flags);
int __truncate(const char *path, fd_off len);
int __truncate64(const char *path, off64_t len);
int __ftruncate(int fd, fd_off len);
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
ssize_t __pread(int fd, void *buf, size_t n, off_t off);
ssize_t __pwrite(int fd, const void *buf, size_t n, off_t off);
ssize_t __pread64(int fd, void *buf, size_t n, off64_t off);
ssize_t __pwrite64(int fd, const void *buf, size_t n, off64_t off);
int __fsync(int fd);
int __fdatasync(int fd);
#undef __sync	// clang's name on PowerPC of its builtin sync
void __sync();
mode_t __umask(mode_t mask);
int __fchownat(int dirfd, const char *path, uid_t uid, gid_t gid, int flags);
int __fchown(int fd, uid_t uid, gid_t gid);
int __chown(const char *path, uid_t uid, gid_t gid);
int __lchown(const char *path, uid_t uid, gid_t gid);
int __getgroups(int n, gid_t *groups);
int __gethostname(char *name, size_t n);
int __ttyname_r(int fd, char *buf, size_t n);
char *__ttyname(int fd);
ssize_t __sendfile(int out, int in, off_t *off, size_t n);
ssize_t __copy_file_range(int in, off64_t *in_off, int out, off64_t *out_off, size_t n, unsigned flags);
ssize_t __sendfile64(int out, int in, off64_t *off, size_t n);
struct __console_rlimit64 {
	unsigned long long rlim_cur, rlim_max;
};
int __prlimit64(pid_t pid, int resource, const __console_rlimit64 *to, __console_rlimit64 *from);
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

// A call of one argument and a 64-bit one (truncate64, ftruncate64): where
// long is 32-bit, the 64-bit one in two registers, from an even one where
// the ABI pairs them so; n32 takes it in one.
inline long long fd_call_wide(long nr, long a, long long v)
{
	using namespace console::sys;
#if __SIZEOF_LONG__ == 8
	return fd_result(call3(nr, a, v, 0));
#elif defined(CONSOLE_SYS_WIDE)
	return fd_result64(call3w(nr, a, v, 0));
#else
	fd_halves h(v);
	return fd_result(pair_pad ? call6(nr, a, 0, h.first, h.second, 0, 0)
				  : call3(nr, a, h.first, h.second));
#endif
}

// pread64 and pwrite64's pad before their offset's two registers: where
// the ABI pairs them on an even one, or pads these two calls alone.
#ifdef CONSOLE_SYS_PRW_PAD
constexpr bool fd_prw_pad = true;
#else
constexpr bool fd_prw_pad = console::sys::pair_pad;
#endif

// A call of three arguments and a 64-bit one (pread64, pwrite64), as
// fd_call_wide passes it.
inline long fd_call_wide4(long nr, long a, long b, long c, long long v)
{
	using namespace console::sys;
#if __SIZEOF_LONG__ == 8
	return fd_result(call6(nr, a, b, c, v, 0, 0));
#elif defined(CONSOLE_SYS_WIDE)
	return static_cast<long>(fd_result64(call4w(nr, a, b, c, v)));
#else
	fd_halves h(v);
	return fd_result(fd_prw_pad ? call6(nr, a, b, c, 0, h.first, h.second)
				    : call6(nr, a, b, c, h.first, h.second, 0));
#endif
}

// An id the process has (getppid, geteuid, getegid): where the family has
// it as the second result of a call, that.
inline long fd_id(long nr)
{
#ifdef CONSOLE_SYS_SECOND
	return console::sys::call_second(nr);
#else
	return console::sys::call3(nr, 0, 0, 0);
#endif
}

// Whether open's flags create a file, and so take a mode.
inline bool fd_creates(int flags)
{
	using namespace console::sys;
	return (flags & o_creat) || (flags & o_tmpfile) == o_tmpfile;
}

// open's mode, the argument after its flags: there, and read, only where
// the flags create a file.
inline unsigned fd_mode(int flags, __builtin_va_list &ap)
{
	return fd_creates(flags) ? __builtin_va_arg(ap, unsigned) : 0;
}

// The name of fd's file under /proc, "/proc/self/fd/N", into buf.
inline const char *fd_proc_path(char (&buf)[32], int fd)
{
	constexpr char dir[] = "/proc/self/fd/";
	char digits[12], *d = digits + sizeof digits;
	auto u = static_cast<unsigned>(fd);
	*--d = 0;
	do
		*--d = static_cast<char>('0' + u % 10);
	while (u /= 10);
	char *p = buf;
	for (const char *s = dir; *s;)
		*p++ = *s++;
	while ((*p++ = *d++))
		;
	return buf;
}

// errno values that are the same on every ABI.
constexpr int e_noent = 2, e_badf = 9, e_nomem = 12, e_notdir = 20, e_inval = 22, e_range = 34;
constexpr int e_nodev = 19;

// Where a path is taken relative to: the current directory.
constexpr long at_fdcwd = -100;

} // namespace
