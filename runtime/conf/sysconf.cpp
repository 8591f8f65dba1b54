// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

namespace {

// glibc's numbers for the names (bits/confname.h), the same on every ABI.
enum : int {
	sc_clk_tck = 2, sc_pagesize = 30, sc_line_max = 43, sc_iov_max = 60,
	sc_login_name_max = 71, sc_tty_name_max = 72, sc_nprocessors_conf = 83,
	sc_nprocessors_onln = 84, sc_host_name_max = 180,
};

// The processors this process may run on, as sched_getaffinity counts them.
long processors()
{
	unsigned long set[128] = {};
	long r = call3(nr_sched_getaffinity, 0, sizeof set, reinterpret_cast<long>(set));
	if (r <= 0)
		return 1;
	long n = 0;
	for (unsigned long i = 0; i < static_cast<unsigned long>(r) / sizeof set[0]; ++i)
		for (unsigned long v = set[i]; v; v &= v - 1)	// no libgcc popcount
			++n;
	return n ? n : 1;
}

} // namespace

// A limit or setting of the system: what glibc answers without reading a
// file, or -1 and EINVAL for a name it does not know.
long __sysconf(int name)
{
	switch (name) {
	case sc_clk_tck:
		return 100;
	case sc_pagesize:
		return __getpagesize();
	case sc_line_max:
		return 2048;
	case sc_iov_max:
		return 1024;
	case sc_login_name_max:
		return 256;
	case sc_tty_name_max:
		return 32;
	case sc_host_name_max:
		return 64;
	case sc_nprocessors_conf:
	case sc_nprocessors_onln:
		return processors();
	}
	*__errno_location() = e_inval;
	return -1;
}

CONSOLE_ALIAS(__sysconf, sysconf, long)(int);
