/* SPDX-License-Identifier: MIT */
/* Console routines for C, and C++ alike: one system call per operation,
   unbuffered, no heap. Each is console::NAME of <console/console.hpp>
   under its C name, the same code: console(3). */
#ifndef CONSOLE_CONSOLE_H
#define CONSOLE_CONSOLE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#define CONSOLE_NOTHROW noexcept
#else
#define CONSOLE_NOTHROW
#endif

/* Number of bytes before the first zero byte of s. */
size_t console_slen(const char *s) CONSOLE_NOTHROW;

/* One write of console_slen(s) bytes of s to fd 1, even of zero; the raw result. */
long console_sprint(const char *s) CONSOLE_NOTHROW;

/* console_sprint(s), then a separate one-byte write of a line feed; s's result. */
long console_sprintLF(const char *s) CONSOLE_NOTHROW;

/* One read of at most n bytes from fd 0 into buf, unterminated; the raw result. */
long console_sread(char *buf, size_t n) CONSOLE_NOTHROW;

/* Ends the whole process, every thread, with status 0, at once: like _exit,
   it runs no atexit handler and no static destructor. */
__attribute__((__noreturn__)) void console_quit(void) CONSOLE_NOTHROW;

/* v in decimal on fd 1, one one-byte write per digit, most significant first. */
void console_iprint(uint32_t v) CONSOLE_NOTHROW;

/* console_iprint(v), then a separate one-byte write of a line feed. */
void console_iprintLF(uint32_t v) CONSOLE_NOTHROW;

/* (10 * v + digit) mod 2^32 over the leading ASCII digits of s; no sign, no space. */
uint32_t console_atoi(const char *s) CONSOLE_NOTHROW;

#undef CONSOLE_NOTHROW
#ifdef __cplusplus
}
#endif

#endif
