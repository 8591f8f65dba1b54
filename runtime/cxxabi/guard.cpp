// SPDX-License-Identifier: MIT
// Guards of function-local statics, for code built without
// -fno-threadsafe-statics. There is one thread, so a flag is enough: on ARM
// bit 0 of the guard's word, elsewhere its first byte, as the compilers'
// inline test reads it.
#ifdef __ARM_EABI__
using guard = int;
#else
using guard = char;
#endif

extern "C" {

// Nonzero while the static is still to be initialised.
int __cxa_guard_acquire(guard *g)
{
	return !(*g & 1);
}

// Marks it initialised.
void __cxa_guard_release(guard *g)
{
	*g = 1;
}

// Its initialiser threw: the next pass through tries again. All three in
// one member, as libsupc++ has them, so that a link takes one's or the other's.
void __cxa_guard_abort(guard *) {}

} // extern "C"
