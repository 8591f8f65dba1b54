// SPDX-License-Identifier: MIT
// Console routines: one system call per operation, unbuffered, no heap.
// Each is also its C name, console_slen and so on (<console/console.h>).
//
// Their contracts, results and errors: console(3).
//
// Linked against console::program (console-program.pc), main needs no C
// library: int main(), main(int, char **) or main(int, char **, char **)
// gets the process's arguments and environment; static constructors run
// before it; its return value is the exit status, after atexit handlers,
// static destructors and .fini_array have run. What else the runtime gives
// such a program, and what it does not: console-program(7). With
// -ffreestanding, gcc gives main no implicit return 0: a main that falls
// off its end exits with whatever its return register held.
#pragma once

// The standard's types, from the compiler itself where the ABI has no C++
// library at all.
#if __has_include(<cstdint>)
#include <cstddef>
#include <cstdint>
#else
namespace std {
using size_t = decltype(sizeof 0);
using uint32_t = __UINT32_TYPE__;
}
#endif

namespace console {

// Number of bytes before the first zero byte of s.
std::size_t slen(const char *s) noexcept asm("console_slen");

// One write of slen(s) bytes of s to fd 1, even of zero; the raw result.
long sprint(const char *s) noexcept asm("console_sprint");

// sprint(s), then a separate one-byte write of a line feed; s's result.
long sprintLF(const char *s) noexcept asm("console_sprintLF");

// One read of at most n bytes from fd 0 into buf, unterminated; the raw result.
long sread(char *buf, std::size_t n) noexcept asm("console_sread");

// Ends the whole process, every thread, with status 0, at once: like _exit,
// it runs no atexit handler and no static destructor.
[[noreturn]] void quit() noexcept asm("console_quit");

// v in decimal on fd 1, one one-byte write per digit, most significant first.
void iprint(std::uint32_t v) noexcept asm("console_iprint");

// iprint(v), then a separate one-byte write of a line feed.
void iprintLF(std::uint32_t v) noexcept asm("console_iprintLF");

// (10 * v + digit) mod 2^32 over the leading ASCII digits of s; no sign, no space.
std::uint32_t atoi(const char *s) noexcept asm("console_atoi");

} // namespace console

// clang mangles a freestanding main like any other function.
#if defined(__clang__) && !__STDC_HOSTED__
int main() asm("main");
int main(int, char **) asm("main");
int main(int, char **, char **) asm("main");
#endif
