// SPDX-License-Identifier: MIT
// The streams. FILE begins as glibc's struct _IO_FILE does, because glibc's
// <stdio.h> inlines getc_unlocked, putc_unlocked, feof_unlocked and
// ferror_unlocked as reads of those members and calls of __uflow and
// __overflow. A stream is idle, reading (rpos..rend unread input) or
// writing (wbase..wpos waiting output); in every other state the inline
// paths find no room and call out.
#pragma once

#include "bytes.hpp"
#include "fd.hpp"

extern "C" {

struct FILE {
	int flags = 0;		// glibc's _flags: its EOF and error bits, the rest ours
	char *rpos = nullptr;	// _IO_read_ptr
	char *rend = nullptr;	// _IO_read_end
	char *rbase = nullptr;	// _IO_read_base, unused
	char *wbase = nullptr;	// _IO_write_base
	char *wpos = nullptr;	// _IO_write_ptr
	char *wend = nullptr;	// _IO_write_end: bufend when fully buffered, else wbase
	char *buf = nullptr;	// _IO_buf_base
	char *bufend = nullptr;	// _IO_buf_end
	void *undo[4] = {};	// glibc's backup areas and markers, unused
	FILE *chain = nullptr;	// _chain: the next stream that exit flushes
	int fd = -1;		// _fileno
	char back[8] = {};	// room for ungetc before one, as before own
	char one = 0;		// an unbuffered stream's buffer
	char *own = nullptr;	// the buffer it came with, of buffer_size bytes
};

// ISO C's and the ABI's, for the runtime's own calls.
size_t strlen(const char *);
void *memcpy(void *, const void *, size_t);
void *memchr(const void *, int, size_t);
char *strerror(int);
void *malloc(size_t);
void free(void *);

// The public calls, as glibc's <stdio.h> declares them.
extern FILE *stdin, *stdout, *stderr;
int __uflow(FILE *);
int __overflow(FILE *, int);
int putc(int, FILE *);
int getc(FILE *);
int ungetc(int, FILE *);
int fflush(FILE *);
int fclose(FILE *);
FILE *fopen(const char *, const char *);
FILE *fdopen(int, const char *);
FILE *freopen(const char *, const char *, FILE *);
FILE *tmpfile();
size_t fread(void *, size_t, size_t, FILE *);
size_t fwrite(const void *, size_t, size_t, FILE *);
char *fgets(char *, int, FILE *);
int fputs(const char *, FILE *);
int puts(const char *);
int putchar(int);
int getchar();
int fseek(FILE *, long, int);
int fseeko(FILE *, off_t, int);
int fseeko64(FILE *, off64_t, int);
long ftell(FILE *);
off_t ftello(FILE *);
off64_t ftello64(FILE *);
void rewind(FILE *);
int feof(FILE *);
int ferror(FILE *);
void clearerr(FILE *);
int fileno(FILE *);
int setvbuf(FILE *, char *, int, size_t);
void setbuf(FILE *, char *);
void setlinebuf(FILE *);
void perror(const char *);
int remove(const char *);
int rename(const char *, const char *);

// Every stream that may hold output, newest first.
extern FILE *__console_files;

// Called by exit: every stream's output written.
void __console_stdio_exit();
// Buffering chosen (line-buffered where fd is a terminal, once) and f in
// the list that exit flushes.
void __console_setup(FILE *f);
// f writing or reading, leaving the other mode: 0, or -1 with f's error
// flag and errno set (EBADF where its mode allows no such access).
int __console_to_write(FILE *f);
int __console_to_read(FILE *f);
// f's waiting output written, the buffer emptied: 0, or EOF with f's
// error flag and errno, the output dropped as glibc drops it.
int __console_flush(FILE *f);
// Every writing stream's output whose flags have a bit of mask (0: all)
// written: 0, or EOF where one failed.
int __console_flush_all(int mask);
// A reading f left idle, the kernel's offset moved back over what is
// buffered and unread (where the file can seek).
void __console_unread(FILE *f);
// n bytes at p to f's descriptor: how many went; f's error flag where the
// kernel refused.
size_t __console_write(FILE *f, const char *p, size_t n);
// n bytes at p into f as glibc's buffering has them: how many were taken.
size_t __console_put(FILE *f, const char *p, size_t n);
// An empty reading f refilled: the bytes read, 0 at end of file (EOF
// flag, which stays until clearerr) or on error (error flag).
size_t __console_fill(FILE *f);
// The open(2) flags of an fopen mode in *oflags, and the stream's flags:
// -1 with EINVAL for a mode that is none.
int __console_mode(const char *mode, int *oflags);
// A stream on fd with flags and a heap buffer, in the exit list: null
// with ENOMEM where there is no memory.
FILE *__console_stream(int fd, int flags);
// f's position as ftell has it, or -1.
off64_t __console_tell(FILE *f);
// fseek's move; 0 or -1.
int __console_seek(FILE *f, off64_t off, int whence);
}

namespace {

enum : int {
	f_heap = 0x1,		// fclose frees it
	f_unbuf = 0x2,
	f_nord = 0x4,
	f_nowr = 0x8,
	f_eof = 0x10,		// glibc's _IO_EOF_SEEN
	f_err = 0x20,		// glibc's _IO_ERR_SEEN
	f_linked = 0x80,	// in __console_files
	f_reading = 0x100,
	f_line = 0x200,
	f_set = 0x400,		// buffering chosen
	f_writing = 0x800,
	f_append = 0x1000,
};

constexpr size_t buffer_size = 4096;
// What ungetc may push back before a buffer of the stream's own: its own
// buffer comes with as many bytes before it, and one has back.
constexpr size_t unget = sizeof(FILE::back);
constexpr int eof = -1;
// The same on every Linux ABI, as fd.hpp's.
constexpr int e_isdir = 21;

inline void set_errno(int e)
{
	*__errno_location() = e;
}

// An access that f's mode refuses: its error flag, EBADF, -1.
inline int refuse(FILE *f)
{
	f->flags |= f_err;
	set_errno(e_badf);
	return -1;
}

} // namespace
