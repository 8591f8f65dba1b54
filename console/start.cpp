// SPDX-License-Identifier: MIT
// What the C library's start-up does for a C++ program, and no more: main's
// arguments, static constructors before it, destructors after it, and its
// return value as the exit status.
#include "end.hpp"

using init_fn = void (*)(int, char **, char **);
using fini_fn = void (*)();

// The program's own main, whichever of the three forms it takes: each
// ignores the arguments it does not declare.
int program_main(int, char **, char **) asm("main");

// Bounds of the arrays, from the linker; hidden, so reached without a GOT.
#define CONSOLE_BOUND(type, name) [[gnu::visibility("hidden")]] extern const type name[]
extern "C" {
CONSOLE_BOUND(init_fn, __preinit_array_start);
CONSOLE_BOUND(init_fn, __preinit_array_end);
CONSOLE_BOUND(init_fn, __init_array_start);
CONSOLE_BOUND(init_fn, __init_array_end);
CONSOLE_BOUND(fini_fn, __fini_array_start);
CONSOLE_BOUND(fini_fn, __fini_array_end);

[[noreturn]] void __console_start(long *sp);
}

// The arrays' bounds. Where an address must be even (s390's larl), the
// family's header asks for them from a table: empty arrays' bounds are
// wherever the linker stands, an odd address too.
struct bounds {
	const init_fn *preinit, *preinit_end, *init, *init_end;
	const fini_fn *fini, *fini_end;
};
static constexpr bounds arrays = {__preinit_array_start, __preinit_array_end,
	__init_array_start, __init_array_end, __fini_array_start, __fini_array_end};

static const bounds &the_arrays()
{
#ifdef CONSOLE_BOUNDS_FROM_TABLE
	const bounds *b = &arrays;
	asm("" : "+r"(b));	// read, not folded back into address loads
	return *b;
#else
	return arrays;
#endif
}

static void run(const init_fn *f, const init_fn *last, int argc, char **argv, char **envp)
{
	for (; f != last; ++f)
		(*f)(argc, argv, envp);
}

// sp: argc, then argv's pointers and a null, then envp's and a null. The
// handlers that atexit and static destructors register run from .fini_array.
void __console_start(long *sp)
{
	int argc = static_cast<int>(*sp);
	char **argv = reinterpret_cast<char **>(sp + 1);
	char **envp = argv + argc + 1;
	const bounds &a = the_arrays();
	run(a.preinit, a.preinit_end, argc, argv, envp);
	run(a.init, a.init_end, argc, argv, envp);
	int status = program_main(argc, argv, envp);
	for (const fini_fn *f = a.fini_end; f != a.fini;)
		(*--f)();
	console::end(status);
}
