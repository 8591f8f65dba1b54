// SPDX-License-Identifier: MIT
// Runs a program under ptrace and records every system call it makes,
// from its execve on, as a test or a benchmark wants to see them.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct Call {
	std::string name;	// "write", "read", ... or "nr<N>"
	long long arg[3];
	long long ret;		// -errno on failure; unset for a call that never returns
	std::string data;	// the bytes a write passed in
	unsigned long long ip;	// where the process entered the kernel from
};

struct Traced {
	std::vector<Call> calls;
	int status;		// as waitpid gives it
	long peak_kib;		// VmHWM as the process ends: its own, not its parent's
	std::string maps;	// /proc/PID/maps as execve left it
};

// The child's descriptors 0, 1 and 2 are dup'ed from these; -1 leaves one closed.
struct Stdio {
	int in = -1, out = -1, err = -1;
};

// at_exit is called at every system-call exit, the call's result filled in.
// hide: auxiliary-vector types that the program will not see, their entries
// made AT_IGNORE as execve returns.
Traced trace(const std::string &path, const std::vector<std::string> &argv,
	     const std::vector<std::string> &envp, Stdio io,
	     const std::function<void(const Call &)> &at_exit = {},
	     const std::vector<unsigned long long> &hide = {});

// The mapping that holds ip ("[vdso]", the program's path, ...), or "".
std::string region(const Traced &t, unsigned long long ip);

// "write(1, 29) = 29" and the like, for messages.
std::string show(const std::vector<Call> &calls);
