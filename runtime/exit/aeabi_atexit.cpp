// SPDX-License-Identifier: MIT
// The ARM C++ ABI's name for __cxa_atexit, with the object first.
#ifdef __ARM_EABI__
extern "C" int __cxa_atexit(void (*)(void *), void *, void *);

extern "C" int __aeabi_atexit(void *arg, void (*fn)(void *), void *dso)
{
	return __cxa_atexit(fn, arg, dso);
}
#endif
