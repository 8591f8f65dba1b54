// SPDX-License-Identifier: MIT
// A folder stream and its entries, as glibc lays them out: struct dirent64
// is the kernel's getdents64 record, as is struct dirent where long is
// 64-bit (or off_t is, RV32); else struct dirent is 32-bit, copied from the
// record.
#pragma once

#include "fd.hpp"

struct dirent64 {
	unsigned long long d_ino;
	long long d_off;
	unsigned short d_reclen;
	unsigned char d_type;
	char d_name[256];
};

#if __SIZEOF_LONG__ == 8 || defined(CONSOLE_SYS_OFF64)
#define CONSOLE_DIRENT_RECORD 1
struct dirent : dirent64 {};
#else
struct dirent {
	unsigned long d_ino;
	long d_off;
	unsigned short d_reclen;
	unsigned char d_type;
	char d_name[256];
};
#endif

// DIR: the descriptor, and a buffer of records from getdents64; the
// entries read since the start, which telldir gives.
struct __dirstream {
	int fd;
	unsigned pos, end;
	long read;
#ifndef CONSOLE_DIRENT_RECORD
	dirent entry;
#endif
	alignas(8) char buf[4096];
};
using DIR = __dirstream;

extern "C" {
DIR *__opendir(const char *path);
DIR *__fdopendir(int fd);
dirent *__readdir(DIR *d);
dirent64 *__readdir64(DIR *d);
int __closedir(DIR *d);
void __rewinddir(DIR *d);
int __dirfd(DIR *d);
long __telldir(DIR *d);
void __seekdir(DIR *d, long at);
int __scandir(const char *path, dirent ***list, int (*filter)(const dirent *),
	      int (*cmp)(const dirent **, const dirent **));
int __scandir64(const char *path, dirent64 ***list, int (*filter)(const dirent64 *),
		int (*cmp)(const dirent64 **, const dirent64 **));
int __alphasort(const dirent **a, const dirent **b);
int __alphasort64(const dirent64 **a, const dirent64 **b);
void *malloc(size_t);
void *realloc(void *, size_t);
void free(void *);
}
