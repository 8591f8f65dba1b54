// SPDX-License-Identifier: MIT
// What the C library's start-up does for a C++ program, and no more: main's
// arguments, the thread pointer, static constructors before it, and its
// return value to exit.
#include "runtime.hpp"

// The program's own main, whichever of the three forms it takes: each
// ignores the arguments it does not declare.
int program_main(int, char **, char **) asm("main");

extern "C" [[noreturn]] void __console_start(long *sp);

// Where a program reads its environment, the start-up's array for a start:
// weak, so that one that never does has no room for it.
extern "C" [[gnu::weak]] char **__environ;

namespace {

constexpr bounds_t<init_fn> preinit = {__preinit_array_start, __preinit_array_end};
constexpr bounds_t<init_fn> init = {__init_array_start, __init_array_end};

void run(bounds_t<init_fn> a, int argc, char **argv, char **envp)
{
	for (const init_fn *f = a.begin; f != a.end; ++f)
		(*f)(argc, argv, envp);
}

} // namespace

// sp: argc, then argv's pointers and a null, then envp's and a null.
void __console_start(long *sp)
{
	int argc = static_cast<int>(*sp);
	char **argv = reinterpret_cast<char **>(sp + 1);
	char **envp = argv + argc + 1;
	__console_argv0 = argv[0];
	if (&__environ)
		__environ = envp;
	// The block lives in this frame, which lasts as long as the program.
	if (unsigned long n = __console_tls(envp, nullptr))
		__console_tls(envp, static_cast<char *>(__builtin_alloca(n)));
	run(bounds(preinit), argc, argv, envp);
	run(bounds(init), argc, argv, envp);
	exit(program_main(argc, argv, envp));
}
