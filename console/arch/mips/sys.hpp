// SPDX-License-Identifier: MIT
// MIPS system-call entry, o32, n32 and n64, either byte order, r2 or r6:
// number in v0, arguments in a0-a3, then a4 and a5 ($8, $9) on n32 and n64,
// 16(sp) and 20(sp) on o32; result in v0, a positive errno when the kernel
// sets a3. The kernel may clobber at, v1, $8-$15 (temporaries, or a4-a7 on
// n32 and n64), t8, t9, and hi and lo where they exist. o32 reads 16(sp) to
// 31(sp) on every call, arguments 5 to 8 whether used or not: call3 leaves
// them to the caller's own frame, which keeps them mapped.
#pragma once

#ifndef __mips__
#error "MIPS system-call layer built for another architecture"
#endif

namespace console::sys {

#if _MIPS_SIM == _ABIO32
enum : long { nr_read = 4003, nr_write = 4004, nr_exit = 4001, nr_exit_group = 4246 };
enum : long { nr_brk = 4045, nr_getpid = 4020, nr_kill = 4037 };
enum : long { nr_mmap = 4090, nr_munmap = 4091, nr_mremap = 4167, nr_madvise = 4218 };
enum : long { nr_getrandom = 4353 };
enum : long { nr_clock_gettime = 4263, nr_clock_getres = 4264, nr_clock_nanosleep = 4265 };
enum : long { nr_clock_gettime64 = 4403, nr_clock_getres64 = 4406, nr_clock_nanosleep64 = 4407 };
// The file calls as every ABI has them (openat, dup3, pipe2, ppoll, statx,
// renameat2); on a 32-bit ABI the 64-bit ones (_llseek, fcntl64,
// truncate64, the _time64 calls).
enum : long { nr_openat = 4288, nr_close = 4006, nr_ioctl = 4054, nr_lseek = 4019 };
enum : long { nr_llseek = 4140 };
enum : long { nr_readv = 4145, nr_writev = 4146, nr_statx = 4366, nr_fcntl = 4220 };
enum : long { nr_ppoll = 4414 };
enum : long { nr_pipe2 = 4328, nr_dup = 4041, nr_dup3 = 4327, nr_unlinkat = 4294 };
enum : long { nr_renameat2 = 4351, nr_getcwd = 4203 };
enum : long { nr_mkdirat = 4289, nr_faccessat = 4300, nr_linkat = 4296, nr_symlinkat = 4297 };
enum : long { nr_readlinkat = 4298, nr_chdir = 4012 };
enum : long { nr_fchmod = 4094, nr_fchmodat = 4299 };
enum : long { nr_truncate = 4211, nr_ftruncate = 4212 };
enum : long { nr_getdents64 = 4219, nr_uname = 4122, nr_sched_getaffinity = 4240 };
enum : long { nr_getppid = 4064, nr_getuid = 4024, nr_geteuid = 4049, nr_getgid = 4047 };
enum : long { nr_getegid = 4050, nr_utimensat = 4412, nr_faccessat2 = 4439 };
// pread64, pwrite64; statfs (statfs64 where it takes a size), sendfile
// (sendfile64 on a 32-bit ABI), the limits, the owner calls (the 32-bit ids'
// where there are two); open's flags and errnos of fchmodat and gethostname;
// the limits of processes and descriptors.
enum : long { nr_pread64 = 4200, nr_pwrite64 = 4201, nr_statfs = 4255, nr_fstatfs = 4256 };
enum : long { statfs_sized = 1, statfs_word = 4, nr_sendfile = 4237 };
enum : long { nr_copy_file_range = 4360, nr_prlimit64 = 4338, nr_sysinfo = 4116 };
enum : long { nr_umask = 4060, nr_fsync = 4118, nr_fdatasync = 4152, nr_sync = 4036 };
enum : long { nr_fchownat = 4291, nr_fchown = 4095, nr_getgroups = 4080 };
enum : long { o_path = 0x200000, o_nofollow = 0x20000, e_opnotsupp = 122, e_nametoolong = 78 };
enum : long { rlimit_nproc = 8, rlimit_nofile = 5 };
enum : long { o_largefile = 0x2000, o_creat = 0x100, o_tmpfile = 0x400000 };
enum : long { o_directory = 0x10000, o_cloexec = 0x80000 };
enum : long { o_excl = 0x400, o_trunc = 0x200, o_append = 0x8 };
#elif _MIPS_SIM == _ABIN32
enum : long { nr_read = 6000, nr_write = 6001, nr_exit = 6058, nr_exit_group = 6205 };
enum : long { nr_brk = 6012, nr_getpid = 6038, nr_kill = 6060 };
enum : long { nr_mmap = 6009, nr_munmap = 6011, nr_mremap = 6024, nr_madvise = 6027 };
enum : long { nr_getrandom = 6317 };
enum : long { nr_clock_gettime = 6226, nr_clock_getres = 6227, nr_clock_nanosleep = 6228 };
enum : long { nr_clock_gettime64 = 6403, nr_clock_getres64 = 6406, nr_clock_nanosleep64 = 6407 };
enum : long { nr_openat = 6251, nr_close = 6003, nr_ioctl = 6015, nr_lseek = 6008 };
enum : long { nr_readv = 6018, nr_writev = 6019, nr_statx = 6330, nr_fcntl = 6212 };
enum : long { nr_ppoll = 6414 };
enum : long { nr_pipe2 = 6291, nr_dup = 6031, nr_dup3 = 6290, nr_unlinkat = 6257 };
enum : long { nr_renameat2 = 6315, nr_getcwd = 6077 };
enum : long { nr_mkdirat = 6252, nr_faccessat = 6263, nr_linkat = 6259, nr_symlinkat = 6260 };
enum : long { nr_readlinkat = 6261, nr_chdir = 6078 };
enum : long { nr_fchmod = 6089, nr_fchmodat = 6262 };
enum : long { nr_truncate = 6074, nr_ftruncate = 6075 };
enum : long { nr_getdents64 = 6299, nr_uname = 6061, nr_sched_getaffinity = 6196 };
enum : long { nr_getppid = 6108, nr_getuid = 6100, nr_geteuid = 6105, nr_getgid = 6102 };
enum : long { nr_getegid = 6106, nr_utimensat = 6412, nr_faccessat2 = 6439 };
// pread64, pwrite64; statfs (statfs64 where it takes a size), sendfile
// (sendfile64 on a 32-bit ABI), the limits, the owner calls (the 32-bit ids'
// where there are two); open's flags and errnos of fchmodat and gethostname;
// the limits of processes and descriptors.
enum : long { nr_pread64 = 6016, nr_pwrite64 = 6017, nr_statfs = 6217, nr_fstatfs = 6218 };
enum : long { statfs_sized = 1, statfs_word = 4, nr_sendfile = 6219 };
enum : long { nr_copy_file_range = 6324, nr_prlimit64 = 6302, nr_sysinfo = 6097 };
enum : long { nr_umask = 6093, nr_fsync = 6072, nr_fdatasync = 6073, nr_sync = 6157 };
enum : long { nr_fchownat = 6254, nr_fchown = 6091, nr_getgroups = 6113 };
enum : long { o_path = 0x200000, o_nofollow = 0x20000, e_opnotsupp = 122, e_nametoolong = 78 };
enum : long { rlimit_nproc = 8, rlimit_nofile = 5 };
enum : long { o_largefile = 0x2000, o_creat = 0x100, o_tmpfile = 0x400000 };
enum : long { o_directory = 0x10000, o_cloexec = 0x80000 };
enum : long { o_excl = 0x400, o_trunc = 0x200, o_append = 0x8 };
#elif _MIPS_SIM == _ABI64
enum : long { nr_read = 5000, nr_write = 5001, nr_exit = 5058, nr_exit_group = 5205 };
enum : long { nr_brk = 5012, nr_getpid = 5038, nr_kill = 5060 };
enum : long { nr_mmap = 5009, nr_munmap = 5011, nr_mremap = 5024, nr_madvise = 5027 };
enum : long { nr_getrandom = 5313 };
enum : long { nr_clock_gettime = 5222, nr_clock_getres = 5223, nr_clock_nanosleep = 5224 };
enum : long { nr_openat = 5247, nr_close = 5003, nr_ioctl = 5015, nr_lseek = 5008 };
enum : long { nr_readv = 5018, nr_writev = 5019, nr_statx = 5326, nr_fcntl = 5070 };
enum : long { nr_ppoll = 5261 };
enum : long { nr_pipe2 = 5287, nr_dup = 5031, nr_dup3 = 5286, nr_unlinkat = 5253 };
enum : long { nr_renameat2 = 5311, nr_getcwd = 5077 };
enum : long { nr_mkdirat = 5248, nr_faccessat = 5259, nr_linkat = 5255, nr_symlinkat = 5256 };
enum : long { nr_readlinkat = 5257, nr_chdir = 5078 };
enum : long { nr_fchmod = 5089, nr_fchmodat = 5258 };
enum : long { nr_truncate = 5074, nr_ftruncate = 5075 };
enum : long { nr_getdents64 = 5308, nr_uname = 5061, nr_sched_getaffinity = 5196 };
enum : long { nr_getppid = 5108, nr_getuid = 5100, nr_geteuid = 5105, nr_getgid = 5102 };
enum : long { nr_getegid = 5106, nr_utimensat = 5275, nr_faccessat2 = 5439 };
// pread64, pwrite64; statfs (statfs64 where it takes a size), sendfile
// (sendfile64 on a 32-bit ABI), the limits, the owner calls (the 32-bit ids'
// where there are two); open's flags and errnos of fchmodat and gethostname;
// the limits of processes and descriptors.
enum : long { nr_pread64 = 5016, nr_pwrite64 = 5017, nr_statfs = 5134, nr_fstatfs = 5135 };
enum : long { statfs_sized = 0, statfs_word = 8, nr_sendfile = 5039 };
enum : long { nr_copy_file_range = 5320, nr_prlimit64 = 5297, nr_sysinfo = 5097 };
enum : long { nr_umask = 5093, nr_fsync = 5072, nr_fdatasync = 5073, nr_sync = 5157 };
enum : long { nr_fchownat = 5250, nr_fchown = 5091, nr_getgroups = 5113 };
enum : long { o_path = 0x200000, o_nofollow = 0x20000, e_opnotsupp = 122, e_nametoolong = 78 };
enum : long { rlimit_nproc = 8, rlimit_nofile = 5 };
enum : long { o_largefile = 0, o_creat = 0x100, o_tmpfile = 0x400000 };
enum : long { o_directory = 0x10000, o_cloexec = 0x80000 };
enum : long { o_excl = 0x400, o_trunc = 0x200, o_append = 0x8 };
#else
#error "MIPS system-call layer: unknown ABI"
#endif
// isatty's request; the errno of a value past its C type; and whether a
// 64-bit argument in two registers starts on an even one (truncate64).
enum : long { tcgets = 0x540d, e_overflow = 79 };
#if _MIPS_SIM == _ABIO32
enum : long { pair_pad = 1 };
#else
enum : long { pair_pad = 0 };
#endif
enum : long { map_anonymous = 0x800, map_shift = 0, madv_dontneed = 4 };

// Release 6 has no hi and lo.
#if __mips_isa_rev >= 6
#define CONSOLE_MIPS_HILO
#define CONSOLE_MIPS_TRASH_HILO ""
#else
#define CONSOLE_MIPS_HILO "hi", "lo",
#define CONSOLE_MIPS_TRASH_HILO "\n\tmthi $1\n\tmtlo $1"
#endif

// A test build writes over every register the kernel may clobber, as a real
// kernel may and qemu-user does not, so that a clobber missing below shows.
#ifdef CONSOLE_SYS_TRASH
#define CONSOLE_MIPS_TRASH "\n\t.set push\n\t.set noat\n\t" \
	"li $1, 0x5a5a\n\tli $3, 0x5a5a\n\tli $8, 0x5a5a\n\tli $9, 0x5a5a\n\t" \
	"li $10, 0x5a5a\n\tli $11, 0x5a5a\n\tli $12, 0x5a5a\n\tli $13, 0x5a5a\n\t" \
	"li $14, 0x5a5a\n\tli $15, 0x5a5a\n\tli $24, 0x5a5a\n\tli $25, 0x5a5a" \
	CONSOLE_MIPS_TRASH_HILO "\n\t.set pop"
#else
#define CONSOLE_MIPS_TRASH ""
#endif

inline long call3(long nr, long a, long b, long c)
{
	register long v0 asm("$2") = nr;
	register long a0 asm("$4") = a;
	register long a1 asm("$5") = b;
	register long a2 asm("$6") = c;
	register long a3 asm("$7");
	asm volatile("syscall" CONSOLE_MIPS_TRASH
		     : "+r"(v0), "=r"(a3) : "r"(a0), "r"(a1), "r"(a2)
		     : "$1", "$3", "$8", "$9", "$10", "$11", "$12", "$13", "$14", "$15",
		       "$24", "$25", CONSOLE_MIPS_HILO "memory");
	return a3 ? -v0 : v0;
}

#if _MIPS_SIM == _ABIO32
// Arguments 5 and 6 go below a frame of the call's own, since sp may be
// where a leaf caller keeps its locals.
inline long call6(long nr, long a, long b, long c, long d, long e, long f)
{
	register long v0 asm("$2") = nr;
	register long a0 asm("$4") = a;
	register long a1 asm("$5") = b;
	register long a2 asm("$6") = c;
	register long a3 asm("$7") = d;
	asm volatile("addiu $sp, $sp, -32\n\t"
		     "sw %[e], 16($sp)\n\t"
		     "sw %[f], 20($sp)\n\t"
		     "syscall\n\t"
		     "addiu $sp, $sp, 32" CONSOLE_MIPS_TRASH
		     : "+r"(v0), "+r"(a3) : "r"(a0), "r"(a1), "r"(a2), [e] "r"(e), [f] "r"(f)
		     : "$1", "$3", "$8", "$9", "$10", "$11", "$12", "$13", "$14", "$15",
		       "$24", "$25", CONSOLE_MIPS_HILO "memory");
	return a3 ? -v0 : v0;
}
#else
// a4 and a5 are temporaries the kernel may clobber: bound, so read and
// written.
inline long call6(long nr, long a, long b, long c, long d, long e, long f)
{
	register long v0 asm("$2") = nr;
	register long a0 asm("$4") = a;
	register long a1 asm("$5") = b;
	register long a2 asm("$6") = c;
	register long a3 asm("$7") = d;
	register long a4 asm("$8") = e;
	register long a5 asm("$9") = f;
	asm volatile("syscall" CONSOLE_MIPS_TRASH
		     : "+r"(v0), "+r"(a3), "+r"(a4), "+r"(a5) : "r"(a0), "r"(a1), "r"(a2)
		     : "$1", "$3", "$10", "$11", "$12", "$13", "$14", "$15",
		       "$24", "$25", CONSOLE_MIPS_HILO "memory");
	return a3 ? -v0 : v0;
}
#endif

#if _MIPS_SIM == _ABIN32
// n32's long is 32-bit, its registers 64: lseek, truncate and ftruncate take
// a 64-bit offset in one register, and lseek gives one back.
#define CONSOLE_SYS_WIDE 1
inline long long call3w(long nr, long a, long long b, long c)
{
	register long long v0 asm("$2") = nr;
	register long long a0 asm("$4") = a;
	register long long a1 asm("$5") = b;
	register long long a2 asm("$6") = c;
	register long long a3 asm("$7");
	asm volatile("syscall" CONSOLE_MIPS_TRASH
		     : "+r"(v0), "=r"(a3) : "r"(a0), "r"(a1), "r"(a2)
		     : "$1", "$3", "$8", "$9", "$10", "$11", "$12", "$13", "$14", "$15",
		       "$24", "$25", CONSOLE_MIPS_HILO "memory");
	return a3 ? -v0 : v0;
}

// As call3w, the 64-bit value fourth (pread64, pwrite64).
inline long long call4w(long nr, long a, long b, long c, long long d)
{
	register long long v0 asm("$2") = nr;
	register long long a0 asm("$4") = a;
	register long long a1 asm("$5") = b;
	register long long a2 asm("$6") = c;
	register long long a3 asm("$7") = d;
	asm volatile("syscall" CONSOLE_MIPS_TRASH
		     : "+r"(v0), "+r"(a3) : "r"(a0), "r"(a1), "r"(a2)
		     : "$1", "$3", "$8", "$9", "$10", "$11", "$12", "$13", "$14", "$15",
		       "$24", "$25", CONSOLE_MIPS_HILO "memory");
	return a3 ? -v0 : v0;
}
#endif

// o32's struct rlimit is unlimited at 0x7fffffff, as its kernel's; and
// every MIPS ABI's statfs has its own order.
#if _MIPS_SIM == _ABIO32
#define CONSOLE_SYS_RLIM32_INFINITY 0x7fffffffUL
#endif
#define CONSOLE_SYS_STATFS_MIPS 1

} // namespace console::sys
