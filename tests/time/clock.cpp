// SPDX-License-Identifier: MIT
// The clocks and sleeps in a program of its own: each clock read and its
// resolution, what glibc gives for a clock that is not there, sleeps that
// last at least as long as asked. Prints a line per check, "ok" or what
// failed; the status counts the failures. With "loop", reads the clocks
// alone, for the trace test to count its system calls.
#include "../line.hpp"

#if defined(__riscv) && __riscv_xlen == 32
using time_t = long long;
#else
using time_t = long;
#endif

extern "C" {
struct timespec {
	time_t tv_sec;
	long tv_nsec;
#if defined(__riscv) && __riscv_xlen == 32
	long pad;
#endif
};
struct timeval {
	time_t tv_sec;
	time_t tv_usec;
};
int clock_gettime(int, timespec *);
int clock_getres(int, timespec *);
int clock_nanosleep(int, int, const timespec *, timespec *);
int nanosleep(const timespec *, timespec *);
int gettimeofday(timeval *, void *);
time_t time(time_t *);
long clock();
unsigned sleep(unsigned);
int usleep(unsigned);
int *__errno_location();
}

namespace {

int failed;

void check(const char *what, bool ok)
{
	line::put(ok ? "ok   " : "FAIL ");
	line::put(what);
	line::put("\n");
	failed += !ok;
}

long long ns(const timespec &t)
{
	return static_cast<long long>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

timespec spec(time_t s, long ns)
{
	timespec t{};
	t.tv_sec = s;
	t.tv_nsec = ns;
	return t;
}

long long mono()
{
	timespec t{};
	clock_gettime(1, &t);
	return ns(t);
}

} // namespace

int main(int argc, char **)
{
	timespec t{}, r{};
	if (argc > 1) {
		for (int i = 0; i < 100; ++i)
			clock_gettime(i % 2, &t);
		return t.tv_sec == 0;
	}
	// Every clock that glibc names, but the thread's and the alarms'.
	const int ids[] = {0, 1, 2, 4, 5, 6, 7};
	bool all = true, res = true;
	for (int id : ids) {
		t.tv_nsec = -1;
		all = all && clock_gettime(id, &t) == 0 && t.tv_nsec >= 0 && t.tv_nsec < 1000000000;
		r.tv_nsec = -1;
		res = res && clock_getres(id, &r) == 0 && r.tv_sec == 0 && r.tv_nsec > 0;
	}
	check("clock_gettime, every clock", all);
	check("clock_getres, every clock", res);
	*__errno_location() = 0;
	check("clock_gettime, no such clock: EINVAL", clock_gettime(99, &t) == -1 && *__errno_location() == 22);
	*__errno_location() = 0;
	check("clock_getres, no such clock: EINVAL", clock_getres(99, &t) == -1 && *__errno_location() == 22);
	timespec now{};
	clock_gettime(0, &now);
	time_t s = 0, got = time(&s);
	check("time, as CLOCK_REALTIME", got == s && got >= now.tv_sec && got - now.tv_sec < 5 && got > 1600000000);
	check("time, a null pointer", time(nullptr) >= got);
	timeval tv{};
	int zone[2] = {7, 7};
	check("gettimeofday", gettimeofday(&tv, zone) == 0 && tv.tv_sec >= got && tv.tv_usec >= 0 &&
				     tv.tv_usec < 1000000 && zone[0] == 0 && zone[1] == 0);
	check("clock, the process's time", clock() >= 0);
	long long a = mono(), b = mono();
	check("CLOCK_MONOTONIC never goes back", b >= a);
	timespec req = spec(0, 2000000), rem = spec(5, 5);
	check("nanosleep, 2 ms", nanosleep(&req, &rem) == 0 && mono() - b >= 2000000);
	b = mono();
	check("clock_nanosleep, 2 ms", clock_nanosleep(1, 0, &req, nullptr) == 0 && mono() - b >= 2000000);
	timespec until{};
	clock_gettime(1, &until);
	until.tv_nsec += 1000000;
	if (until.tv_nsec >= 1000000000)
		until.tv_sec += 1, until.tv_nsec -= 1000000000;
	check("clock_nanosleep, to a time", clock_nanosleep(1, 1, &until, nullptr) == 0 && mono() >= ns(until));
	check("clock_nanosleep, the thread's clock: EINVAL", clock_nanosleep(3, 0, &req, nullptr) == 22);
	timespec bad = spec(0, 1000000000);
	*__errno_location() = 0;
	check("nanosleep, nanoseconds out of range: EINVAL", nanosleep(&bad, nullptr) == -1 && *__errno_location() == 22);
	check("clock_nanosleep, nanoseconds out of range: EINVAL", clock_nanosleep(0, 0, &bad, nullptr) == 22);
	b = mono();
	check("usleep, 1000 us", usleep(1000) == 0 && mono() - b >= 1000000);
	check("sleep 0", sleep(0) == 0);
	line::flush();
	return failed;
}
