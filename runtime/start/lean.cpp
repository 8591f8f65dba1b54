// SPDX-License-Identifier: MIT
// The start-up of a program with nothing to run before main or after it:
// main's arguments, then its return value ends the process, as exit would
// with nothing registered. lean.ld refuses at link time a program that has
// something: a constructor, a destructor, an array entry or an atexit.
#include "end.hpp"
#include "runtime.hpp"

int program_main(int, char **, char **) asm("main");

extern "C" [[noreturn]] void __console_start(long *sp);

// gcc's vtables name __cxa_pure_virtual weakly, which links nothing: named
// here, so that a pure virtual call says so. The linker drops both from a
// program whose vtables do not name it.
[[gnu::used]] static void keep_pure_virtual()
{
	__cxa_pure_virtual();
}

// sp: argc, then argv's pointers and a null, then envp's and a null.
void __console_start(long *sp)
{
	int argc = static_cast<int>(*sp);
	char **argv = reinterpret_cast<char **>(sp + 1);
	__console_argv0 = argv[0];
	console::end(program_main(argc, argv, argv + argc + 1));
}
