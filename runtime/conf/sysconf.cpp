// SPDX-License-Identifier: MIT
#include "misc/rlimit.hpp"
#include "misc/sysinfo.hpp"

using namespace console::sys;


namespace {

// glibc's numbers for the names (bits/confname.h), the same on every ABI.
enum : int {
	sc_arg_max = 0, sc_child_max = 1, sc_open_max = 4, sc_pagesize = 30, sc_sigqueue_max = 34,
	sc_nprocessors_conf = 83, sc_nprocessors_onln = 84, sc_phys_pages = 85, sc_avphys_pages = 86,
	sc_long_bit = 106, sc_uint_max = 116,
};

// The resources that are the same on every ABI.
enum : int { rlimit_stack = 3, rlimit_sigpending = 11 };

// What glibc answers for the names from first to last, every ABI alike:
// -1 is a limit it holds indefinite, or an option it has not.
struct run {
	short first, last;
	long value;
};
constexpr run answers[] = {
	{2, 2, 100}, {3, 3, 65536}, {5, 5, 16}, {6, 6, -1}, {7, 8, 1}, {9, 22, 200809}, {23, 24, -1},
	{25, 25, 20}, {26, 26, 2147483647}, {27, 27, -1}, {28, 28, 32768}, {29, 29, 200809}, {31, 31, 32},
	{32, 32, -1}, {33, 33, 2147483647}, {35, 35, -1}, {36, 36, 99}, {37, 37, 2048}, {38, 38, 99},
	{39, 39, 1000}, {40, 40, 255}, {42, 42, 32}, {43, 43, 2048}, {44, 44, 32767}, {45, 45, 2048},
	{46, 48, 200809}, {49, 50, -1}, {51, 52, 200809}, {53, 59, -1}, {60, 60, 1024}, {61, 66, -1},
	{67, 68, 200809}, {69, 70, 1024}, {71, 71, 256}, {72, 72, 32}, {73, 73, 4}, {74, 74, 1024},
	{76, 76, -1}, {77, 82, 200809}, {87, 87, 2147483647}, {88, 88, 8192}, {89, 89, 700}, {90, 90, 4},
	{91, 91, 1}, {92, 92, -1}, {93, 94, 1}, {95, 96, 200809}, {97, 97, -1}, {98, 100, 1},
	{101, 101, 8}, {102, 102, 127}, {103, 103, -128}, {104, 104, 2147483647},
	{105, 105, -2147483647 - 1}, {107, 107, 32}, {108, 108, 16}, {109, 109, 20}, {110, 110, 32767},
	{111, 111, 127}, {112, 112, -128}, {113, 113, 32767}, {114, 114, -32768}, {115, 115, 255},
	{117, 117, -1}, {118, 118, 65535}, {119, 119, 4096}, {120, 120, 2048}, {121, 124, 2147483647},
	{125, 126, -1}, {127, 127, 1}, {128, 128, -1}, {129, 131, 1}, {132, 133, 200809},
	{134, 136, -1}, {137, 139, 200809}, {140, 148, -1}, {149, 149, 200809}, {150, 152, -1},
	{153, 154, 200809}, {155, 155, 1}, {156, 156, -1}, {157, 157, 1}, {158, 158, -1},
	{159, 159, 200809}, {160, 163, -1}, {164, 164, 200809}, {165, 177, -1}, {178, 178, 1},
	{179, 179, -1}, {180, 180, 64},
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

// A limit of the process's as a long: -1 where there is none.
long limit(int resource, long otherwise)
{
	rlimit64 r;
	if (__getrlimit64(resource, &r) < 0)
		return otherwise;
	return r.rlim_cur >= static_cast<unsigned long long>(~0UL >> 1) ? -1 : static_cast<long>(r.rlim_cur);
}

// The largest of arguments and environment that exec takes: a quarter of
// the stack's limit, as Linux gives them, or 128 KiB where that is less.
long arg_max()
{
	constexpr unsigned long long legacy = 131072;
	rlimit64 r;
	if (__getrlimit64(rlimit_stack, &r) < 0 || r.rlim_cur / 4 < legacy)
		return legacy;
	return static_cast<long>(r.rlim_cur / 4);
}

// The memory's pages, all or the free ones, as sysinfo counts them.
long pages(bool free)
{
	struct sysinfo s;
	if (__sysinfo(&s) < 0)
		return -1;
	unsigned long long bytes = static_cast<unsigned long long>(free ? s.freeram : s.totalram) *
				   (s.mem_unit ? s.mem_unit : 1);
	return static_cast<long>(bytes / static_cast<unsigned>(__getpagesize()));
}

} // namespace

// A limit or setting of the system: what glibc answers without reading a
// file, or -1 and EINVAL for a name it does not know.
long __sysconf(int name)
{
	switch (name) {
	case sc_arg_max:
		return arg_max();
	case sc_child_max:
		return limit(rlimit_nproc, -1);
	case sc_open_max:
		return limit(rlimit_nofile, 256);
	case sc_sigqueue_max:
		return limit(rlimit_sigpending, -1);
	case sc_pagesize:
		return __getpagesize();
	case sc_nprocessors_conf:
	case sc_nprocessors_onln:
		return processors();
	case sc_phys_pages:
	case sc_avphys_pages:
		return pages(name == sc_avphys_pages);
	case sc_long_bit:
		return __SIZEOF_LONG__ * 8;
	case sc_uint_max:
		return static_cast<long>(~0U);
	}
	for (const auto &r : answers)
		if (name >= r.first && name <= r.last)
			return r.value;
	*__errno_location() = e_inval;
	return -1;
}

CONSOLE_ALIAS(__sysconf, sysconf, long)(int);
