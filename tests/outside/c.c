/* SPDX-License-Identifier: MIT */
/* A C program of its own: reads a number, into a line from the heap, and
   writes its double, registers a handler, and ends by exit with the status
   that its argument names. */
#include <console/console.h>

#if __has_include(<stdlib.h>)
#include <stdlib.h>
#else
typedef __SIZE_TYPE__ size_t;
void *calloc(size_t, size_t);
void *realloc(void *, size_t);
void free(void *);
int atexit(void (*)(void));
__attribute__((__noreturn__)) void exit(int);
#endif

static void bye(void)
{
	console_sprintLF("atexit");
}

int main(int argc, char **argv)
{
	char *line = calloc(3, 4);
	if (!line || atexit(bye))
		return 1;
	console_sread(line, 11);
	line = realloc(line, 4096);
	console_sprint("twice: ");
	console_iprintLF(2 * console_atoi(line));
	free(line);
	console_iprintLF((uint32_t)console_slen("four"));
	exit(argc > 1 ? (int)console_atoi(argv[1]) : 0);
}
