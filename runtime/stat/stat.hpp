// SPDX-License-Identifier: MIT
// struct stat and struct stat64 as glibc lays them out on the ABI, and
// their filling from statx, which every ABI has: the toolchain's own
// <sys/stat.h> where it has one; where it has none, glibc's layouts written
// out from its bits/struct_stat.h for the ABI.
#pragma once

#include "fd.hpp"

#if __has_include(<sys/stat.h>)
#include <sys/stat.h>
using stat_buf = struct stat;
using stat64_buf = struct stat64;
// As its declarations there have them.
#define CONSOLE_STAT_NOEXCEPT noexcept
#else
#define CONSOLE_STAT_NOEXCEPT
namespace __console {

#if defined(__arm__) || (defined(__mips__) && _MIPS_SIM == _ABIN32)
struct stat_time {
	long tv_sec, tv_nsec;
};
#else
// 64-bit seconds; on RV32 the nanoseconds' long, then padding.
struct stat_time {
	long long tv_sec;
	long tv_nsec;
};
#endif

#if defined(__arm__)
// sysdeps/unix/sysv/linux/bits/struct_stat.h: the kernel's stat64.
struct stat_buf {
	unsigned long long st_dev;
	unsigned short __pad1;
	unsigned long st_ino;
	unsigned st_mode, st_nlink, st_uid, st_gid;
	unsigned long long st_rdev;
	unsigned short __pad2;
	long st_size, st_blksize, st_blocks;
	stat_time st_atim, st_mtim, st_ctim;
	unsigned long __glibc_reserved4, __glibc_reserved5;
};
struct stat64_buf {
	unsigned long long st_dev;
	unsigned __pad1;
	unsigned long __st_ino;
	unsigned st_mode, st_nlink, st_uid, st_gid;
	unsigned long long st_rdev;
	unsigned __pad2;
	long long st_size;
	long st_blksize;
	long long st_blocks;
	stat_time st_atim, st_mtim, st_ctim;
	unsigned long long st_ino;
};
#elif defined(__mips__)
// sysdeps/unix/sysv/linux/mips/bits/struct_stat.h, n32.
struct stat_buf {
	unsigned long long st_dev;
	int st_pad1[3];
	unsigned long st_ino;
	unsigned st_mode, st_nlink, st_uid, st_gid;
	unsigned long long st_rdev;
	unsigned st_pad2[2];
	long st_size;
	int st_pad3;
	stat_time st_atim, st_mtim, st_ctim;
	long st_blksize;
	unsigned st_pad4;
	long st_blocks;
	int st_pad5[14];
};
struct stat64_buf {
	unsigned long long st_dev;
	unsigned st_pad1[3];
	unsigned long long st_ino;
	unsigned st_mode, st_nlink, st_uid, st_gid;
	unsigned long long st_rdev;
	unsigned st_pad2[3];
	long long st_size;
	stat_time st_atim, st_mtim, st_ctim;
	long st_blksize;
	unsigned st_pad3;
	long long st_blocks;
	int st_pad4[14];
};
#else
// sysdeps/unix/sysv/linux/generic/bits/struct_stat.h (AArch64 big-endian,
// LoongArch, RV32): one layout, 64-bit throughout.
struct stat_buf {
	unsigned long long st_dev, st_ino;
	unsigned st_mode, st_nlink, st_uid, st_gid;
	unsigned long long st_rdev, __pad1;
	long long st_size;
	int st_blksize, __pad2;
	long long st_blocks;
	stat_time st_atim, st_mtim, st_ctim;
	int __glibc_reserved[2];
};
using stat64_buf = stat_buf;
#endif

} // namespace __console
using __console::stat_buf;
using __console::stat64_buf;
#endif

extern "C" {
int __fstatat(int dirfd, const char *path, stat_buf *st, int flags);
int __fstatat64(int dirfd, const char *path, stat64_buf *st, int flags);
}

namespace {

// The kernel's struct statx, as far as stat reads it.
struct statx_time {
	long long tv_sec;
	unsigned tv_nsec;
	int reserved;
};
struct statx_buf {
	unsigned mask, blksize;
	unsigned long long attributes;
	unsigned nlink, uid, gid;
	unsigned short mode, spare0;
	unsigned long long ino, size, blocks, attributes_mask;
	statx_time atime, btime, ctime, mtime;
	unsigned rdev_major, rdev_minor, dev_major, dev_minor;
	unsigned long long spare[14];
};
static_assert(sizeof(statx_buf) == 256 && __builtin_offsetof(statx_buf, rdev_major) == 128);

constexpr long at_symlink_nofollow = 0x100, at_no_automount = 0x800, at_empty_path = 0x1000;
constexpr long statx_basic_stats = 0x7ff;

// A device number as glibc's makedev packs it.
constexpr unsigned long long stat_dev(unsigned long long major, unsigned long long minor)
{
	return (major & 0xfff) << 8 | (major & ~0xfffull) << 32 | (minor & 0xff) |
	       (minor & ~0xffull) << 12;
}

// v into field, false where it does not fit (a 32-bit ino_t, off_t or
// time_t), as glibc's EOVERFLOW.
template <class F, class V> bool stat_put(F &field, V v)
{
	field = static_cast<F>(v);
	return static_cast<V>(field) == v;
}

template <class T, class V> bool stat_time_put(T &t, const V &v)
{
	t.tv_nsec = v.tv_nsec;
	return stat_put(t.tv_sec, v.tv_sec);
}

// path's status, as fstatat with its flags, into *st: 0, or -1 and errno.
template <class S> int stat_fill(int dirfd, const char *path, S *st, int flags)
{
	statx_buf x;
	long r = console::sys::call6(console::sys::nr_statx, dirfd, reinterpret_cast<long>(path),
				     flags | at_no_automount, statx_basic_stats,
				     reinterpret_cast<long>(&x), 0);
	if (fd_result(r) < 0)
		return -1;
	__builtin_memset(st, 0, sizeof *st);
	st->st_dev = stat_dev(x.dev_major, x.dev_minor);
	st->st_rdev = stat_dev(x.rdev_major, x.rdev_minor);
	st->st_mode = x.mode;
	st->st_nlink = x.nlink;
	st->st_uid = x.uid;
	st->st_gid = x.gid;
	st->st_blksize = static_cast<decltype(st->st_blksize)>(x.blksize);
	bool fits = stat_put(st->st_ino, x.ino) && stat_put(st->st_size, static_cast<long long>(x.size)) &&
		    stat_put(st->st_blocks, static_cast<long long>(x.blocks)) &&
		    stat_time_put(st->st_atim, x.atime) && stat_time_put(st->st_mtim, x.mtime) &&
		    stat_time_put(st->st_ctim, x.ctime);
	if (!fits) {
		*__errno_location() = static_cast<int>(console::sys::e_overflow);
		return -1;
	}
	return 0;
}

} // namespace
