// SPDX-License-Identifier: MIT
#include "trace.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <elf.h>
#include <linux/audit.h>
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The number alone is not enough: 1 is write on x86-64 but exit on i386. trace() recognises
// execve, write and the two exits by the names given here, so those spellings must stay.
std::string name(unsigned arch, unsigned long long nr)
{
	struct { unsigned arch; unsigned long long nr; const char *name; } known[] = {
		{AUDIT_ARCH_X86_64, 0, "read"}, {AUDIT_ARCH_X86_64, 1, "write"},
		{AUDIT_ARCH_X86_64, 59, "execve"}, {AUDIT_ARCH_X86_64, 60, "exit"},
		{AUDIT_ARCH_X86_64, 231, "exit_group"},
		{AUDIT_ARCH_I386, 1, "exit"}, {AUDIT_ARCH_I386, 3, "read"},
		{AUDIT_ARCH_I386, 4, "write"}, {AUDIT_ARCH_I386, 11, "execve"},
		{AUDIT_ARCH_I386, 252, "exit_group"},
	};
	for (auto &k : known)
		if (k.arch == arch && k.nr == nr)
			return k.name;
	return "nr" + std::to_string(nr);
}

// Copies at most 4096 bytes. A partial read gives a shorter string and a failed one an empty
// string, so callers must check the size.
std::string peek(pid_t pid, unsigned long long addr, unsigned long long len)
{
	std::string s(len < 4096 ? len : 4096, '\0');
	iovec local{s.data(), s.size()};
	iovec remote{reinterpret_cast<void *>(static_cast<uintptr_t>(addr)), s.size()};
	ssize_t n = process_vm_readv(pid, &local, 1, &remote, 1, 0);
	s.resize(n < 0 ? 0 : n);
	return s;
}

// Makes the entries of the types in hide AT_IGNORE in the new image's
// auxiliary vector: past argc, argv and its null, envp and its null, on sp.
void hide_aux(pid_t pid, unsigned arch, unsigned long long sp,
	      const std::vector<unsigned long long> &hide)
{
	// The word size is the traced program's, which may differ from the tracer's.
	unsigned w = arch == AUDIT_ARCH_I386 ? 4 : 8;
	auto word = [&](unsigned long long at) {
		unsigned long long v = 0;
		std::string s = peek(pid, at, w);
		if (s.size() == w)
			std::memcpy(&v, s.data(), w);	// little-endian
		return v;
	};
	// The 2 covers argc itself and argv's null. With argc 2 and 8-byte words, envp starts at sp +
	// 32.
	unsigned long long p = sp + (word(sp) + 2) * w;
	while (word(p))
		p += w;
	// Entries are pairs of type and value, ended by type 0. A word that cannot be read also comes
	// back as 0 and ends the walk.
	for (p += w; unsigned long long type = word(p); p += 2 * w) {
		if (std::find(hide.begin(), hide.end(), type) == hide.end())
			continue;
		unsigned long long ignore = AT_IGNORE;
		// Only the type is overwritten, and the value after it stays. In little-endian order the
		// first w bytes hold the number, so 4 are enough for i386.
		iovec local{&ignore, w};
		iovec remote{reinterpret_cast<void *>(static_cast<uintptr_t>(p)), w};
		process_vm_writev(pid, &local, 1, &remote, 1, 0);
	}
}

std::string maps(pid_t pid)
{
	std::ifstream f("/proc/" + std::to_string(pid) + "/maps");
	return {std::istreambuf_iterator<char>(f), {}};
}

[[noreturn]] void child(const std::string &path, const std::vector<std::string> &argv,
			const std::vector<std::string> &envp, Stdio io)
{
	std::vector<char *> a, e;
	for (auto &s : argv)
		a.push_back(const_cast<char *>(s.c_str()));
	for (auto &s : envp)
		e.push_back(const_cast<char *>(s.c_str()));
	a.push_back(nullptr);
	e.push_back(nullptr);
	// Move the wanted descriptors out of the way first, then place them.
	int fd[3] = {io.in, io.out, io.err};
	// Copies at 3 or above cannot be overwritten while 0 to 2 are filled, as would happen with out
	// = 2 and err = 1. Close-on-exec keeps them from the program; the dup2 copies do not inherit
	// that flag.
	for (int &f : fd)
		if (f >= 0)
			f = fcntl(f, F_DUPFD_CLOEXEC, 3);
	for (int i = 0; i < 3; ++i)
		if (fd[i] < 0 ? close(i) && errno != EBADF : dup2(fd[i], i) < 0)
			_exit(126);
	ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
	// Stops until the parent has set its ptrace options, so that execve is already traced.
	raise(SIGSTOP);
	execve(path.c_str(), a.data(), e.data());
	_exit(127);
}

// Gives 0 if the file or its line is missing. It has to be called while the process still has its
// memory.
long hwm_kib(pid_t pid)
{
	std::FILE *f = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
	long kib = 0;
	char line[256];
	while (f && std::fgets(line, sizeof line, f))
		std::sscanf(line, "VmHWM: %ld kB", &kib);
	if (f)
		std::fclose(f);
	return kib;
}

} // namespace

Traced trace(const std::string &path, const std::vector<std::string> &argv,
	     const std::vector<std::string> &envp, Stdio io,
	     const std::function<void(const Call &)> &at_exit,
	     const std::vector<unsigned long long> &hide)
{
	std::fflush(nullptr);
	pid_t pid = fork();
	if (pid < 0)
		throw std::runtime_error("fork");
	if (pid == 0)
		child(path, argv, envp, io);

	Traced t{};
	int st;
	waitpid(pid, &st, 0);
	// TRACESYSGOOD adds 0x80 to the signal of system-call stops, which tells them from a real
	// SIGTRAP. EXITKILL ends the child if the tracer goes away.
	ptrace(PTRACE_SETOPTIONS, pid, nullptr,
	       PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
	bool started = false;	// the stop's own raise() is not the program's
	int sig = 0;
	for (;;) {
		// Passes on the signal that caused the last stop, or none if sig is 0. The child's first
		// SIGSTOP is dropped that way.
		ptrace(PTRACE_SYSCALL, pid, nullptr, sig);
		sig = 0;
		if (waitpid(pid, &st, 0) < 0)
			throw std::runtime_error("waitpid");
		if (WIFEXITED(st) || WIFSIGNALED(st))
			break;
		if (WSTOPSIG(st) == SIGTRAP)	// the post-execve trap
			continue;
		if (WSTOPSIG(st) != (SIGTRAP | 0x80)) {
			// A signal on its way to the program; the next PTRACE_SYSCALL delivers it.
			sig = WSTOPSIG(st);
			continue;
		}
		__ptrace_syscall_info si{};
		ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof si, &si);
		if (si.op == PTRACE_SYSCALL_INFO_ENTRY) {
			Call c{name(si.arch, si.entry.nr), {}, 0, {}, si.instruction_pointer};
			for (int i = 0; i < 3; ++i)
				c.arg[i] = static_cast<long long>(si.entry.args[i]);
			started = started || c.name == "execve";
			if (c.name == "write")
				c.data = peek(pid, si.entry.args[1], si.entry.args[2]);
			// An exit has no exit stop, so this is the last chance to read the peak.
			if (c.name == "exit_group" || c.name == "exit")
				t.peak_kib = hwm_kib(pid);
			if (started)
				t.calls.push_back(c);
		} else if (si.op == PTRACE_SYSCALL_INFO_EXIT && started) {
			// One process is traced and its calls do not overlap, so the exit belongs to the last
			// entry recorded.
			t.calls.back().ret = si.exit.rval;
			// The first recorded call is the execve. At its successful return the new program has
			// not run yet, so the auxiliary vector can still be changed before it is read. After a
			// failed execve, maps stays empty.
			if (t.calls.size() == 1 && si.exit.rval == 0) {	// the new image
				if (!hide.empty())
					hide_aux(pid, si.arch, si.stack_pointer, hide);
				t.maps = maps(pid);
			}
			if (at_exit)
				at_exit(t.calls.back());
		}
	}
	t.status = st;
	return t;
}

std::string region(const Traced &t, unsigned long long ip)
{
	std::istringstream in(t.maps);
	for (std::string line; std::getline(in, line);) {
		unsigned long long lo, hi;
		char name[4096] = "";
		// An anonymous mapping has no name, so two converted fields are enough and name stays
		// empty. The upper bound is exclusive.
		if (std::sscanf(line.c_str(), "%llx-%llx %*s %*s %*s %*s %4095s", &lo, &hi, name) >= 2 &&
		    lo <= ip && ip < hi)
			return name;
	}
	return "";
}

std::string show(const std::vector<Call> &calls)
{
	std::string s;
	for (auto &c : calls) {
		char line[128];
		// The second argument is left out: for read and write it is an address, of no use in a
		// message.
		std::snprintf(line, sizeof line, "%s(%lld, %lld) = %lld\n", c.name.c_str(),
			      c.arg[0], c.arg[2], c.ret);
		s += line;
	}
	return s;
}
