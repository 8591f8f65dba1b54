// SPDX-License-Identifier: MIT
// The printf family as the tests call it: glibc's <stdio.h> where the
// reference is built, the runtime's own names elsewhere (there may be no
// C library's headers for the ABI).
#pragma once

#ifdef PRINTF_GLIBC
#include <stdio.h>
#include <stdlib.h>
#include <errno.h>
#include <unistd.h>
#include <string.h>
#else
using size_t = decltype(sizeof 0);
extern "C" {
struct FILE;
extern FILE *stdout, *stderr;
int printf(const char *, ...);
int fprintf(FILE *, const char *, ...);
int dprintf(int, const char *, ...);
int sprintf(char *, const char *, ...);
int snprintf(char *, size_t, const char *, ...);
int asprintf(char **, const char *, ...);
void free(void *);
char *strerror(int);
int *__errno_location();
}
#define errno (*__errno_location())
#endif

// What _FORTIFY_SOURCE turns the calls into, declared by no header as such.
extern "C" {
int __printf_chk(int, const char *, ...);
int __fprintf_chk(FILE *, int, const char *, ...);
int __sprintf_chk(char *, int, size_t, const char *, ...);
int __snprintf_chk(char *, size_t, int, size_t, const char *, ...);
}
