// SPDX-License-Identifier: MIT
// struct statvfs and struct statvfs64 as glibc lays them out (every ABI's
// bits/statvfs.h alike), filled as glibc's from the kernel's statfs.
#pragma once

#include "fd.hpp"

// Counts of 64 bits; the id and settings of long; the id's other half on a
// 32-bit ABI; then spare room.
#if __SIZEOF_LONG__ == 4
#define CONSOLE_STATVFS_UNUSED int __f_unused;
#else
#define CONSOLE_STATVFS_UNUSED
#endif
struct statvfs64 {
	unsigned long f_bsize, f_frsize;
	unsigned long long f_blocks, f_bfree, f_bavail, f_files, f_ffree, f_favail;
	unsigned long f_fsid;
	CONSOLE_STATVFS_UNUSED
	unsigned long f_flag, f_namemax;
	int __f_spare[6];
};
// As statvfs64 where long is 64-bit or off_t is (RV32); else of counts of
// long, or of 32 bits on Alpha.
#if (__SIZEOF_LONG__ == 8 && !defined(CONSOLE_SYS_STATVFS32)) || defined(CONSOLE_SYS_OFF64)
#define CONSOLE_STATVFS64 1
struct statvfs : statvfs64 {};
#else
#ifdef CONSOLE_SYS_STATVFS32
using statvfs_count = unsigned;
#else
using statvfs_count = unsigned long;
#endif
struct statvfs {
	unsigned long f_bsize, f_frsize;
	statvfs_count f_blocks, f_bfree, f_bavail, f_files, f_ffree, f_favail;
	unsigned long f_fsid;
	CONSOLE_STATVFS_UNUSED
	unsigned long f_flag, f_namemax;
	int __f_spare[6];
};
#endif

extern "C" {
int __statvfs64(const char *path, struct statvfs64 *to);
int __fstatvfs64(int fd, struct statvfs64 *to);
int __statvfs(const char *path, struct statvfs *to);
int __fstatvfs(int fd, struct statvfs *to);
}

namespace {

// The kernel's struct statfs64 (its struct statfs where the ABI has no
// statfs64, the same fields): words of 32 or 64 bits, counts of 64; MIPS's
// in an order of its own.
template <long N> struct statfs_word_of {
	using type = unsigned long;
};
template <> struct statfs_word_of<4> {
	using type = unsigned;
};
using statfs_word = statfs_word_of<console::sys::statfs_word>::type;
struct kernel_statfs {
#ifdef CONSOLE_SYS_STATFS_MIPS
	statfs_word f_type, f_bsize, f_frsize;
	unsigned long long f_blocks, f_bfree, f_files, f_ffree, f_bavail;
	int f_fsid[2];
	statfs_word f_namelen, f_flags, f_spare[5];
#else
	statfs_word f_type, f_bsize;
	unsigned long long f_blocks, f_bfree, f_bavail, f_files, f_ffree;
	int f_fsid[2];
	statfs_word f_namelen, f_frsize, f_flags, f_spare[4];
#endif
};

// statfs or fstatfs of the ABI's (nr), of what a names, into *k.
inline int statfs_call(long nr, long a, kernel_statfs *k)
{
	using namespace console::sys;
	long buf = reinterpret_cast<long>(k);
	return static_cast<int>(fd_result(statfs_sized ? call3(nr, a, sizeof *k, buf) : call3(nr, a, buf, 0)));
}

// glibc's fill from the kernel's: the fragment size the block size where
// the kernel has none; as many free entries as free inodes; the flags
// without the kernel's ST_VALID; the id's two halves, the first low, where
// long holds them.
inline void statvfs_fill(statvfs64 &to, const kernel_statfs &k)
{
	constexpr unsigned long st_valid = 0x20;
	to = statvfs64{};
	to.f_bsize = k.f_bsize;
	to.f_frsize = k.f_frsize ? k.f_frsize : k.f_bsize;
	to.f_blocks = k.f_blocks;
	to.f_bfree = k.f_bfree;
	to.f_bavail = k.f_bavail;
	to.f_files = k.f_files;
	to.f_ffree = k.f_ffree;
	to.f_favail = k.f_ffree;
	to.f_fsid = static_cast<unsigned>(k.f_fsid[0]);
	if (sizeof to.f_fsid == 8)
		to.f_fsid |= static_cast<unsigned long long>(static_cast<unsigned>(k.f_fsid[1])) << 32 % (8 * sizeof to.f_fsid);
	to.f_namemax = k.f_namelen;
	to.f_flag = k.f_flags & ~st_valid;
}

} // namespace
