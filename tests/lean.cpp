// SPDX-License-Identifier: MIT
// For console::program-lean: with LEAN_CASE unset, a program that it takes
// (its arguments, its return value as the status); with LEAN_CASE n, one
// that has something to run before main or after it, thread_local data, a
// stack canary or a stream, which the link refuses.
#include <console/console.hpp>

extern "C" int atexit(void (*)());
extern "C" int puts(const char *);

namespace {

[[maybe_unused]] void run() { console::sprint("ran"); }

#if LEAN_CASE == 1	// a static constructor
struct Ctor { Ctor() { run(); } } ctor;
#elif LEAN_CASE == 2	// a static object's destructor: __cxa_atexit
struct Dtor { ~Dtor() { run(); } } dtor;
#elif LEAN_CASE == 3
[[gnu::constructor]] void constructor() { run(); }
#elif LEAN_CASE == 4
[[gnu::destructor]] void destructor() { run(); }
#elif LEAN_CASE == 5
[[gnu::used, gnu::section(".preinit_array")]] void (*const preinit)() = run;
#endif

} // namespace

#if LEAN_CASE == 7
thread_local int tls;	// external, so that its store stays
#endif

int main(int argc, char **argv)
{
#if LEAN_CASE == 6
	atexit(run);
#elif LEAN_CASE == 7
	tls = argc;
#elif LEAN_CASE == 9	// a stream, which exit would flush
	puts("lost");
#endif	// 8: built with the stack protector
	console::sprint(argv[argc - 1]);
	return argc;
}
