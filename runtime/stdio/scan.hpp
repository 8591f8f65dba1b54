// SPDX-License-Identifier: MIT
// What the scanf family shares: one engine over a source of characters, a
// string or a stream read with getc and put back with ungetc.
#pragma once

extern "C" {
typedef struct _IO_FILE FILE;

// A source: the next character (EOF at the end), and one put back.
struct __console_scan_input {
	int (*get)(void *self);
	void (*unget)(int c, void *self);
	void *self;
};

// Reads the conversions of fmt from in into the pointers in ap, as glibc's
// scanf does: how many it stored, or EOF where the input ended first.
int __console_vscan(const __console_scan_input *in, const char *fmt, __builtin_va_list ap);

// fmt over the stream f, as vfscanf reads it.
int __console_vfscan(FILE *f, const char *fmt, __builtin_va_list ap);

// fmt over the string s, as vsscanf reads it.
int __console_vsscan(const char *s, const char *fmt, __builtin_va_list ap);

int getc(FILE *);
int ungetc(int, FILE *);
extern FILE *stdin;
}
