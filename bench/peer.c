/* SPDX-License-Identifier: MIT */
/* prompt-echo's program on a C library, for the benchmark: the prompt, one
   read of 80, the echo up to the first zero byte, exit 0. nolibc (Linux's
   own) has no _exit: its exit is the system call. */
#include <string.h>
#include <unistd.h>
#ifdef NOLIBC
#define _exit exit
#endif

static char buf[81];

int main(void)
{
	static const char msg[] = "\320\222\320\262\320\265\320\264\320\270\321\202\320\265 "
				  "\321\201\321\202\321\200\320\276\320\272\321\203: ";
	write(1, msg, sizeof msg - 1);
	read(0, buf, 80);
	write(1, buf, strlen(buf));
	_exit(0);
}
