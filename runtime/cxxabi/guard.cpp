// SPDX-License-Identifier: MIT
// Guards of function-local statics, for code built without
// -fno-threadsafe-statics. There is one thread, so flags are enough: done
// in bit 0 of the guard's word on ARM, elsewhere in its first byte, as the
// compilers' inline test reads it; under way in its second byte, as
// libsupc++ keeps it, so that an initialisation that comes back to its own
// static is found out.
#include "runtime.hpp"

#ifdef __ARM_EABI__
using guard = int;
#else
using guard = char;
#endif

namespace {

// Set while the guard's static is being initialised.
char &busy(guard *g)
{
	return reinterpret_cast<char *>(g)[1];
}

} // namespace

extern "C" {

// Nonzero while the static is still to be initialised; the end, as
// libsupc++'s, where its initialisation is already under way.
int __cxa_guard_acquire(guard *g)
{
	if (*g & 1)
		return 0;
	if (busy(g))
		__console_recursive_init();
	busy(g) = 1;
	return 1;
}

// Marks it initialised.
void __cxa_guard_release(guard *g)
{
	busy(g) = 0;
	*g = 1;
}

// Its initialiser threw: the next pass through tries again. All three in
// one member, as libsupc++ has them, so that a link takes one's or the other's.
void __cxa_guard_abort(guard *g)
{
	busy(g) = 0;
}

} // extern "C"
