// SPDX-License-Identifier: MIT
// What the stream tests call, declared here: several ABIs have no C
// library headers to declare it.
#pragma once

using size_t = decltype(sizeof 0);

extern "C" {
// Left incomplete, so the tests can hold and pass streams by pointer but cannot touch their
// members.
struct FILE;
extern FILE *stdin, *stdout, *stderr;
FILE *fopen(const char *, const char *);
FILE *fdopen(int, const char *);
FILE *freopen(const char *, const char *, FILE *);
FILE *tmpfile();
int fclose(FILE *);
int fflush(FILE *);
size_t fread(void *, size_t, size_t, FILE *);
size_t fwrite(const void *, size_t, size_t, FILE *);
// The result is int so that end of file or an error, -1, stays distinct from the byte 0xff, which
// comes back as 255.
int fgetc(FILE *);
int getc(FILE *);
int getchar();
int ungetc(int, FILE *);
char *fgets(char *, int, FILE *);
int fputc(int, FILE *);
int putc(int, FILE *);
int putchar(int);
int fputs(const char *, FILE *);
int puts(const char *);
int fseek(FILE *, long, int);
long ftell(FILE *);
// Offsets here are long long, since ftell's and fseek's long has only 32 bits on some ABIs.
long long ftello64(FILE *);
int fseeko64(FILE *, long long, int);
void rewind(FILE *);
int feof(FILE *);
int ferror(FILE *);
void clearerr(FILE *);
int fileno(FILE *);
int setvbuf(FILE *, char *, int, size_t);
void setbuf(FILE *, char *);
void perror(const char *);
int remove(const char *);
int rename(const char *, const char *);
int close(int);
// Stands in for the errno macro; read through it before another call can overwrite the value.
int *__errno_location();
int strcmp(const char *, const char *);
void *memset(void *, int, size_t);
[[noreturn]] void exit(int);
// Unlike exit, this ends the process without flushing the streams, so output still buffered is
// lost.
[[noreturn]] void _exit(int);
}
