// SPDX-License-Identifier: MIT
// What the runtime's members share: their own names for one another, and
// the linker's array bounds.
#pragma once

#include "sys.hpp"

using init_fn = void (*)(int, char **, char **);
using fini_fn = void (*)();

extern "C" {
// Hidden, so reached without a GOT.
#define CONSOLE_BOUND(type, name) [[gnu::visibility("hidden")]] extern const type name[]
CONSOLE_BOUND(init_fn, __preinit_array_start);
CONSOLE_BOUND(init_fn, __preinit_array_end);
CONSOLE_BOUND(init_fn, __init_array_start);
CONSOLE_BOUND(init_fn, __init_array_end);
CONSOLE_BOUND(fini_fn, __fini_array_start);
CONSOLE_BOUND(fini_fn, __fini_array_end);
#undef CONSOLE_BOUND

// Registers fn(arg) to run at exit; nonzero where no memory is left for it.
int __console_atexit(void (*fn)(void *), void *arg);

// n more bytes from the kernel's program break, or null.
void *__console_more(decltype(sizeof 0) n);

// Writes msg to fd 2, then abort.
[[noreturn]] void __console_die(const char *msg);

// Called through a pure virtual function's vtable slot.
void __cxa_pure_virtual();

// As libsupc++ ends on a broken promise of the C++ ABI's: msg to fd 2, then
// std::terminate where the program links it, else abort.
[[noreturn]] void __console_terminate(const char *msg);

// The end of a static's initialisation that comes back to itself: libsupc++'s
// __gnu_cxx::recursive_init_error thrown, where it is linked; else its
// message, as an uncaught one would have it, and abort.
[[noreturn]] void __console_recursive_init();

// The thread pointer's set-up, from the auxiliary vector after envp: with p
// null, the bytes it needs (0: none); then with those bytes, which must
// outlive the program.
unsigned long __console_tls(char **envp, char *p);

// The TLS block that it laid out, where the family keeps it (tp.hpp), and
// the auxiliary vector that it read.
extern char *__console_tls_block;
extern const unsigned long *__console_auxv;

// Entry type of that vector in *v; false where there is none, as in a
// program of the lean start-up, which keeps no vector.
bool __console_auxval(unsigned long type, unsigned long *v);

// The .fini_array entry after the one that exit runs next, kept so that an
// exit from one of them goes on with the rest instead of running any twice.
extern const fini_fn *__console_fini_next;

// argv[0], kept by the start-up for messages that name the program.
[[gnu::visibility("hidden")]] extern const char *__console_argv0;

[[noreturn]] void abort();
[[noreturn]] void exit(int);
}

// The runtime's own C++ names: reserved, so that no user's name meets an
// out-of-line copy of one.
namespace __console {

// An array's bounds as the linker gave them. Where an address must be even
// (s390's larl), they are read from a table instead: an empty array's
// bounds are wherever the linker stands, an odd address too.
template <class T> struct bounds_t {
	const T *begin, *end;
};

template <class T> inline bounds_t<T> bounds(const bounds_t<T> &table)
{
#ifdef CONSOLE_BOUNDS_FROM_TABLE
	const bounds_t<T> *t = &table;
	asm("" : "+r"(t));	// read, not folded back into address loads
	return *t;
#else
	return table;
#endif
}

} // namespace __console
