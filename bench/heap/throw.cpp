// SPDX-License-Identifier: MIT
// What libstdc++'s members would throw, for the benchmark's programs on the
// runtime, built with -fno-exceptions: a line, then abort. libstdc++'s own
// (functexcept.o) would bring in exceptions and an unwinder the runtime
// has not.
#include <cstdlib>
#include <console/console.h>

namespace {
[[noreturn]] void fail(const char *what)
{
	console_sprintLF(what);
	std::abort();
}
} // namespace

namespace std {
void __throw_bad_alloc() { fail("bad_alloc"); }
void __throw_bad_array_new_length() { fail("bad_array_new_length"); }
void __throw_length_error(const char *s) { fail(s); }
void __throw_logic_error(const char *s) { fail(s); }
void __throw_out_of_range_fmt(const char *s, ...) { fail(s); }
} // namespace std
