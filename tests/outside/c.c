/* SPDX-License-Identifier: MIT */
/* A C program of its own: reads a number and writes its double, registers
   a handler, and ends by exit with the status that its argument names. */
#include <console/console.h>

#if __has_include(<stdlib.h>)
#include <stdlib.h>
#else
int atexit(void (*)(void));
__attribute__((__noreturn__)) void exit(int);
#endif

static void bye(void)
{
	console_sprintLF("atexit");
}

int main(int argc, char **argv)
{
	char line[12] = {0};
	if (atexit(bye))
		return 1;
	console_sread(line, sizeof line - 1);
	console_sprint("twice: ");
	console_iprintLF(2 * console_atoi(line));
	console_iprintLF((uint32_t)console_slen("four"));
	exit(argc > 1 ? (int)console_atoi(argv[1]) : 0);
}
