// SPDX-License-Identifier: MIT
// What the descriptor tests call: the C library's headers where the
// toolchain has them, so that a hosted build against glibc lays out struct
// stat as glibc does; else declared here, struct stat as the runtime lays it
// out, and the kernel's numbers (the generic ones, MIPS's own on n32).
#pragma once

#if __has_include(<sys/stat.h>)
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
using stat_buf = struct stat;
using stat64_buf = struct stat64;
#else
#include "stat/stat.hpp"

extern "C" {
int open(const char *, int, ...);
int open64(const char *, int, ...);
int openat(int, const char *, int, ...);
int close(int);
ssize_t read(int, void *, size_t);
ssize_t write(int, const void *, size_t);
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
struct iovec {
	void *iov_base;
	size_t iov_len;
};
ssize_t readv(int, const iovec *, int);
ssize_t writev(int, const iovec *, int);
struct pollfd {
	int fd;
	short events, revents;
};
int poll(pollfd *, unsigned long, int);
}

#define errno (*__errno_location())
enum { O_RDONLY = 0, O_WRONLY = 1, O_RDWR = 2, O_CREAT = console::sys::o_creat };
enum { SEEK_SET = 0, SEEK_CUR = 1, SEEK_END = 2, AT_FDCWD = -100, AT_REMOVEDIR = 0x200 };
enum { AT_SYMLINK_NOFOLLOW = 0x100, F_GETFD = 1, F_SETFD = 2, FD_CLOEXEC = 1 };
enum { POLLIN = 1, POLLOUT = 4 };
enum { S_IFMT = 0170000, S_IFREG = 0100000, S_IFDIR = 040000, S_IFIFO = 010000 };
enum { S_IFLNK = 0120000, S_IFCHR = 020000 };
enum { ENOENT = 2, EBADF = 9, EEXIST = 17, ENOTDIR = 20, EISDIR = 21, EINVAL = 22 };
enum { ENOTTY = 25, ESPIPE = 29, ERANGE = 34, EOVERFLOW = console::sys::e_overflow };
#ifdef __mips__
enum { ENOTEMPTY = 93 };
#else
enum { ENOTEMPTY = 39 };
#endif
#endif
