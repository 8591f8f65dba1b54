// SPDX-License-Identifier: MIT
// An init that sets up its descriptors, which no shell does for it, then
// runs the program under test in its place.
//   fds SPEC PROGRAM [ARG...]
// Each character of SPEC in turn: a digit closes that descriptor, '/' opens
// the root directory on the lowest one free.
#include <asm/unistd.h>

#include "sys.hpp"

int main(int argc, char **argv, char **envp)
{
	using console::sys::call3;
	if (argc < 3)
		return 126;
	for (const char *s = argv[1]; *s; ++s) {
		if (*s == '/')
			call3(__NR_openat, -100, reinterpret_cast<long>("/"), 0);	// AT_FDCWD, O_RDONLY
		else
			call3(__NR_close, *s - '0', 0, 0);
	}
	call3(__NR_execve, reinterpret_cast<long>(argv[2]), reinterpret_cast<long>(argv + 2),
	      reinterpret_cast<long>(envp));
	return 127;
}
