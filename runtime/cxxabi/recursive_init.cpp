// SPDX-License-Identifier: MIT
#include "runtime.hpp"

#ifdef CONSOLE_CXXRT
// libsupc++'s class, as its guards throw it: its type_info, constructor and
// destructor by their names in the C++ ABI, with no header of its own.
extern "C" {
void *__cxa_allocate_exception(decltype(sizeof 0)) noexcept;
[[noreturn]] void __cxa_throw(void *, void *, void (*)(void *));
}

namespace __console {
extern char recursive_init_error[] asm("_ZTIN9__gnu_cxx20recursive_init_errorE");
void construct_recursive_init_error(void *) asm("_ZN9__gnu_cxx20recursive_init_errorC1Ev");
void destroy_recursive_init_error(void *) asm("_ZN9__gnu_cxx20recursive_init_errorD1Ev");
} // namespace __console

// Throws __gnu_cxx::recursive_init_error, whose what() is std::exception's.
void __console_recursive_init()
{
	using namespace __console;
	void *e = __cxa_allocate_exception(sizeof(void *));	// its vtable pointer alone
	construct_recursive_init_error(e);
	__cxa_throw(e, recursive_init_error, destroy_recursive_init_error);
}
#else
// With no exceptions, the end that an uncaught one would have.
void __console_recursive_init()
{
	__console_die("terminate called after throwing an instance of "
		      "'__gnu_cxx::recursive_init_error'\n  what():  std::exception\n");
}
#endif
