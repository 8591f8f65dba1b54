// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// Waits up to timeout milliseconds (forever where negative) for an event
// on any of n descriptors: how many have one, 0 at the timeout, or -1.
// Through ppoll, which every ABI has, with 64-bit seconds: on 32-bit ABIs
// ppoll_time64.
int __poll(struct pollfd *fds, unsigned long n, int timeout)
{
	struct {
		long long sec, nsec;
	} t = {timeout / 1000, timeout % 1000 * 1000000LL};
	long r = call6(nr_ppoll, reinterpret_cast<long>(fds), static_cast<long>(n),
		       timeout < 0 ? 0 : reinterpret_cast<long>(&t), 0, 0, 0);
	return static_cast<int>(fd_result(r));
}

CONSOLE_ALIAS(__poll, poll, int)(struct pollfd *, unsigned long, int);
