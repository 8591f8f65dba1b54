// SPDX-License-Identifier: MIT
// An init that runs the cases of /cases in turn, each as the init of a PID
// namespace of its own: pid 1, with init's descriptors and environment,
// the case's own words after it. Before each, what input the last one left
// is read away and \1S<n>\1 written; after it, \1E<n>=<wait status>\1.
// /cases: each case its environment words, "--", then its arguments (the
// program first), each ending in a zero byte, and an empty word after it.
#include <asm/fcntl.h>
#include <asm/unistd.h>

#include "sys.hpp"

namespace {

using console::sys::call3;
using console::sys::call6;

void put(const char *s)
{
	long n = 0;
	while (s[n])
		++n;
	call3(console::sys::nr_write, 1, reinterpret_cast<long>(s), n);
}

void put(unsigned long v, int base)
{
	char b[24], *p = b + sizeof b;
	*--p = 0;
	do
		*--p = "0123456789abcdef"[v % base];
	while (v /= base);
	put(p);
}

// What the last case did not read, without waiting for more.
void drain()
{
	char b[256];
	call3(console::sys::nr_fcntl, 0, 4, O_NONBLOCK);	// F_SETFL
	while (call3(console::sys::nr_read, 0, reinterpret_cast<long>(b), sizeof b) > 0)
		;
	call3(console::sys::nr_fcntl, 0, 4, 0);
}

struct clone_args {
	unsigned long long flags, pidfd, child_tid, parent_tid, exit_signal, stack, stack_size, tls;
};

// The case's status as wait gives it, or -1 (and so where the ABI's
// headers lack the calls: it runs on the kernels' ABIs alone).
long run(char **argv, char **envp)
{
#if defined(__NR_clone3) && defined(__NR_wait4)
	clone_args a{};
	a.flags = 0x20000000;	// CLONE_NEWPID
	long pid = call3(__NR_clone3, reinterpret_cast<long>(&a), sizeof a, 0);
	if (pid == 0) {
		call3(__NR_execve, reinterpret_cast<long>(argv[0]), reinterpret_cast<long>(argv),
		      reinterpret_cast<long>(envp));
		call3(console::sys::nr_exit_group, 127, 0, 0);
	}
	int status = 0;
	if (pid < 0 || call6(__NR_wait4, pid, reinterpret_cast<long>(&status), 0x40000000, 0, 0, 0) != pid)
		return -1;	// __WALL: a child that signals no SIGCHLD
	return status;
#else
	(void)argv, (void)envp;
	return -1;
#endif
}

} // namespace

int main(int, char **, char **envp)
{
	static char cases[16384], *env[64], *args[64];
	long fd = call3(console::sys::nr_openat, -100, reinterpret_cast<long>("/cases"), 0);
	long n = fd < 0 ? -1 : call3(console::sys::nr_read, fd, reinterpret_cast<long>(cases), sizeof cases - 1);
	if (n <= 0)
		return 126;
	int ne = 0;
	while (envp[ne] && ne < 32)
		env[ne] = envp[ne], ++ne;
	char *p = cases, *end = cases + n;
	for (unsigned long k = 1; p < end && *p; ++k) {
		int e = ne, na = 0;
		for (; p < end && *p && !(p[0] == '-' && p[1] == '-' && !p[2]) && e < 63; p += __builtin_strlen(p) + 1)
			env[e++] = p;
		env[e] = nullptr;
		for (p += 3; p < end && *p && na < 63; p += __builtin_strlen(p) + 1)
			args[na++] = p;
		args[na] = nullptr;
		++p;
		drain();
		put("\1S"), put(k, 10), put("\1");
		long st = na ? run(args, env) : -1;
		put("\1E"), put(k, 10), put("="), put(static_cast<unsigned long>(st), 16), put("\1");
	}
	return 0;
}
