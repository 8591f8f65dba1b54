// SPDX-License-Identifier: MIT
// What the descriptor tests call: the C library's headers where the
// toolchain has them, so that a hosted build against glibc lays out struct
// stat as glibc does; else declared here, struct stat as the runtime lays it
// out, and the kernel's numbers (the generic ones, MIPS's own on n32).
#pragma once

#if __has_include(<sys/stat.h>)
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/uio.h>
#include <sys/utsname.h>
#include <unistd.h>
using stat_buf = struct stat;
using stat64_buf = struct stat64;
#else
#include "dirent/dir.hpp"
#include "misc/rlimit.hpp"
#include "misc/sysinfo.hpp"
#include "stat/stat.hpp"
#include "stat/statvfs.hpp"

extern "C" {
// The mode is read from the variadic part only when the flags can create a file. A call with
// O_CREAT has to pass one, and a plain open may leave it off.
int open(const char *, int, ...);
int open64(const char *, int, ...);
int openat(int, const char *, int, ...);
int close(int);
ssize_t read(int, void *, size_t);
ssize_t write(int, const void *, size_t);
// off_t may be 32 bits wide where off64_t is not, so the plain calls and their 64-suffixed twins
// are declared separately and take different types for the same argument.
off_t lseek(int, off_t, int);
off64_t lseek64(int, off64_t, int);
int isatty(int);
int fcntl(int, int, ...);
int pipe(int[2]);
int pipe2(int[2], int);
int dup(int);
int dup2(int, int);
int dup3(int, int, int);
int unlink(const char *);
int unlinkat(int, const char *, int);
int renameat(int, const char *, int, const char *);
char *getcwd(char *, size_t);
void free(void *);
int stat(const char *, stat_buf *);
int lstat(const char *, stat_buf *);
int fstat(int, stat_buf *);
int fstatat(int, const char *, stat_buf *, int);
int stat64(const char *, stat64_buf *);
int lstat64(const char *, stat64_buf *);
int fstat64(int, stat64_buf *);
int fstatat64(int, const char *, stat64_buf *, int);
// The kernel reads arrays of this directly, so the order and widths are fixed by the ABI: the
// pointer first, then the length in a word of the same size.
struct iovec {
	void *iov_base;
	size_t iov_len;
};
ssize_t readv(int, const iovec *, int);
ssize_t writev(int, const iovec *, int);
// The kernel's layout again: a 4-byte descriptor, then two shorts at offsets 4 and 6. events is
// what the caller asks for, and poll writes its answer to revents.
struct pollfd {
	int fd;
	short events, revents;
};
// The timeout is in milliseconds: 0 returns at once, and a negative one waits without limit.
int poll(pollfd *, unsigned long, int);
int access(const char *, int);
int faccessat(int, const char *, int, int);
int mkdir(const char *, mode_t);
int rmdir(const char *);
int link(const char *, const char *);
int symlink(const char *, const char *);
ssize_t readlink(const char *, char *, size_t);
int chdir(const char *);
int chmod(const char *, mode_t);
int fchmod(int, mode_t);
int fchmodat(int, const char *, mode_t, int);
int truncate(const char *, off_t);
int truncate64(const char *, off64_t);
int ftruncate(int, off_t);
int utimensat(int, const char *, const timespec *, int);
DIR *opendir(const char *);
DIR *fdopendir(int);
dirent *readdir(DIR *);
dirent64 *readdir64(DIR *);
int closedir(DIR *);
void rewinddir(DIR *);
int dirfd(DIR *);
pid_t getpid();
pid_t getppid();
uid_t getuid();
uid_t geteuid();
gid_t getgid();
gid_t getegid();
int uname(utsname *);
int getpagesize();
long sysconf(int);
ssize_t pread(int, void *, size_t, off_t);
ssize_t pwrite(int, const void *, size_t, off_t);
ssize_t pread64(int, void *, size_t, off64_t);
ssize_t pwrite64(int, const void *, size_t, off64_t);
int fsync(int);
int fdatasync(int);
void sync();
ssize_t sendfile(int, int, off_t *, size_t);
ssize_t copy_file_range(int, off64_t *, int, off64_t *, size_t, unsigned);
mode_t umask(mode_t);
int chown(const char *, uid_t, gid_t);
int lchown(const char *, uid_t, gid_t);
int fchown(int, uid_t, gid_t);
int getgroups(int, gid_t *);
int gethostname(char *, size_t);
char *ttyname(int);
// Unlike most calls here, this one returns the error number itself, not -1.
int ttyname_r(int, char *, size_t);
// The struct keyword can't be dropped: the function declared here has the same name as the type
// and hides it from then on. The same goes for statvfs64 and sysinfo.
int statvfs(const char *, struct statvfs *);
int fstatvfs(int, struct statvfs *);
int statvfs64(const char *, struct statvfs64 *);
int fstatvfs64(int, struct statvfs64 *);
// The list is an array of separately allocated entries, so the caller frees each entry and then
// the array. The filter and the comparison may both be null.
int scandir(const char *, dirent ***, int (*)(const dirent *), int (*)(const dirent **, const dirent **));
int scandir64(const char *, dirent64 ***, int (*)(const dirent64 *), int (*)(const dirent64 **, const dirent64 **));
int alphasort(const dirent **, const dirent **);
int alphasort64(const dirent64 **, const dirent64 **);
long telldir(DIR *);
void seekdir(DIR *, long);
int getrlimit(int, rlimit *);
int setrlimit(int, const rlimit *);
int getrlimit64(int, rlimit64 *);
int prlimit(pid_t, int, const rlimit *, rlimit *);
int sysinfo(struct sysinfo *);
}

// It expands to an lvalue, so the tests can clear errno or put it back by plain assignment as well
// as read it.
#define errno (*__errno_location())
// The access modes are the same on all Linux ports, but O_CREAT is not, so its value comes from
// the runtime.
enum { O_RDONLY = 0, O_WRONLY = 1, O_RDWR = 2, O_CREAT = console::sys::o_creat };
enum { SEEK_SET = 0, SEEK_CUR = 1, SEEK_END = 2, AT_FDCWD = -100, AT_REMOVEDIR = 0x200 };
enum { AT_SYMLINK_NOFOLLOW = 0x100, F_GETFD = 1, F_SETFD = 2, FD_CLOEXEC = 1 };
enum { POLLIN = 1, POLLOUT = 4, F_OK = 0, X_OK = 1, W_OK = 2, R_OK = 4 };
enum { _SC_CLK_TCK = 2, _SC_PAGESIZE = 30, _SC_LINE_MAX = 43, _SC_NPROCESSORS_ONLN = 84 };
enum { _SC_ARG_MAX = 0, _SC_CHILD_MAX = 1, _SC_NGROUPS_MAX = 3, _SC_OPEN_MAX = 4, _SC_TZNAME_MAX = 6 };
enum { _SC_VERSION = 29, _SC_IOV_MAX = 60, _SC_PHYS_PAGES = 85, _SC_AVPHYS_PAGES = 86, _SC_LONG_BIT = 106 };
// Some architectures number these two limits differently, so they are taken from the runtime,
// unlike the stack's.
enum { RLIMIT_STACK = 3, RLIMIT_NPROC = console::sys::rlimit_nproc, RLIMIT_NOFILE = console::sys::rlimit_nofile };
// As wide as unsigned long, so 32 bits on a 32-bit ABI, while the 64-bit constant below stays at
// 64.
#define RLIM_INFINITY (~0UL)
#define RLIM64_INFINITY (~0ULL)
enum { EPERM = 1, ESRCH = 3, ENAMETOOLONG = console::sys::e_nametoolong, EOPNOTSUPP = console::sys::e_opnotsupp };
// Kinds are values under S_IFMT, not single flags: 0120000 for a link contains the bit of 0100000
// for a file. Mask first, then compare for equality.
enum { S_IFMT = 0170000, S_IFREG = 0100000, S_IFDIR = 040000, S_IFIFO = 010000 };
enum { S_IFLNK = 0120000, S_IFCHR = 020000 };
enum { ENOENT = 2, EBADF = 9, EACCES = 13, EEXIST = 17, ENOTDIR = 20, EISDIR = 21, EINVAL = 22 };
enum { ENOTTY = 25, ESPIPE = 29, ERANGE = 34, EOVERFLOW = console::sys::e_overflow };
#ifdef __mips__
// MIPS keeps its own error numbers, so the generic 39 would give the wrong name there.
enum { ENOTEMPTY = 93 };
#else
enum { ENOTEMPTY = 39 };
#endif
#endif
