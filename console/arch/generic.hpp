// SPDX-License-Identifier: MIT
// The kernel's generic system-call table (asm-generic/unistd.h), which
// AArch64, RISC-V and LoongArch share, with the flags and numbers that go
// with it. Each family's sys.hpp adds the groups that differ between them:
// the calls that a 32-bit ABI has in their 64-bit forms, and open's flags
// where they are the family's own. A group is one enum, so that its values
// combine without a warning.
#pragma once

namespace console::sys {

enum : long { nr_read = 63, nr_write = 64, nr_exit = 93, nr_exit_group = 94 };
enum : long { nr_brk = 214, nr_getpid = 172, nr_kill = 129 };
enum : long { nr_mmap = 222, nr_munmap = 215, nr_mremap = 216, nr_madvise = 233 };
enum : long { nr_getrandom = 278 };
// The file calls as every ABI has them (openat, dup3, pipe2, ppoll, statx,
// renameat2).
enum : long { nr_pipe2 = 59, nr_dup = 23, nr_dup3 = 24, nr_unlinkat = 35, nr_renameat2 = 276 };
enum : long { nr_getcwd = 17 };
enum : long { nr_mkdirat = 34, nr_faccessat = 48, nr_linkat = 37, nr_symlinkat = 36 };
enum : long { nr_readlinkat = 78, nr_chdir = 49 };
enum : long { nr_fchmod = 52, nr_fchmodat = 53 };
enum : long { nr_truncate = 45, nr_ftruncate = 46, nr_getdents64 = 61 };
enum : long { nr_uname = 160, nr_sched_getaffinity = 123 };
enum : long { nr_getppid = 173, nr_getuid = 174, nr_geteuid = 175, nr_getgid = 176 };
// pread64, pwrite64, statfs; the limits, the owner calls; the limits of
// processes and descriptors; open's flags that every family shares.
enum : long { nr_pread64 = 67, nr_pwrite64 = 68, nr_statfs = 43, nr_fstatfs = 44 };
enum : long { nr_copy_file_range = 285, nr_prlimit64 = 261, nr_sysinfo = 179 };
enum : long { nr_umask = 166, nr_fsync = 82, nr_fdatasync = 83, nr_sync = 81 };
enum : long { nr_fchownat = 54, nr_fchown = 55, nr_getgroups = 158 };
enum : long { rlimit_nproc = 6, rlimit_nofile = 7 };
enum : long { o_excl = 0x80, o_trunc = 0x200, o_append = 0x400 };
// isatty's request; the errno of a value past its C type; and whether a
// 64-bit argument in two registers starts on an even one (truncate64).
enum : long { tcgets = 0x5401, e_overflow = 75, pair_pad = 0 };

} // namespace console::sys
