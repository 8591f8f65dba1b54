// SPDX-License-Identifier: MIT
#include "clock.hpp"
#include "runtime.hpp"
#include "tp.hpp"

#if defined(CONSOLE_AUXV) && __has_include("vdso.hpp")
#include "vdso.hpp"
#endif

// Reads a clock through the vDSO's function where the build names a prefix and the lookup finds
// one, else by the system call; sleeping takes the system call either way. Both pass the raw
// result back and leave errno to their callers.
extern "C" void *__console_vdso(const char *name);

namespace {

#ifdef CONSOLE_VDSO_PREFIX
// Each function looked up once: until then, the marker below.
const auto unknown = reinterpret_cast<__console_clock_fn>(1);
__console_clock_fn gettime = unknown, getres = unknown;

__console_clock_fn find(__console_clock_fn *f, const char *name)
{
	// A null answer is stored too, so a function that the vDSO lacks is looked up once and the
	// system call serves from then on.
	if (*f == unknown)
		*f = reinterpret_cast<__console_clock_fn>(__console_vdso(name));
	return *f;
}
#endif

} // namespace

long __console_clock(int id, timespec *ts, bool res)
{
#ifdef CONSOLE_VDSO_PREFIX
	if (__console_clock_fn f = res ? find(&getres, CONSOLE_VDSO_PREFIX "clock_getres")
				       : find(&gettime, CONSOLE_VDSO_PREFIX "clock_gettime"))
		return f(id, ts);
#endif
	using namespace console::sys;
	return call3(res ? nr_clock_getres : nr_clock_gettime, id, reinterpret_cast<long>(ts), 0);
}

long __console_sleep(int id, int flags, const timespec *req, timespec *rem)
{
#if defined(__riscv) && __riscv_xlen == 32
	// The kernel reads 64-bit nanoseconds, where glibc's layout has padding.
	long long k[2] = {req->tv_sec, req->tv_nsec};
	req = reinterpret_cast<const timespec *>(k);
#endif
	using namespace console::sys;
	return call6(nr_clock_nanosleep, id, flags, reinterpret_cast<long>(req), reinterpret_cast<long>(rem), 0, 0);
}
