// SPDX-License-Identifier: MIT
// Runs the heap workloads' builds interleaved, in a fresh order every round,
// and prints for each its CPU time (user + system), the median per round of
// the ratio of the runtime's build ("ours") of the same workload and ABI to
// it, and its peak RSS. Every build of a workload must print the same line.
//   heap-bench ROUNDS [WORKLOAD=STEPS...] ABI:WORKLOAD:NAME=PATH...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>
#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "rounds.hpp"

namespace {

struct Prog {
	std::string abi, work, name, path;
	std::vector<double> cpu, kib;
	std::string out;
};

struct Run {
	double cpu;
	double kib;
	std::string out;
	int status;
};

double secs(const timeval &t)
{
	return t.tv_sec + t.tv_usec / 1e6;
}

// VmHWM as the process exits, read at ptrace's exit stop: wait4's ru_maxrss
// would count the runner's own memory, which the child had before execve.
double hwm(pid_t pid)
{
	std::ifstream f("/proc/" + std::to_string(pid) + "/status");
	for (std::string l; std::getline(f, l);)
		if (l.rfind("VmHWM:", 0) == 0)
			return std::atof(l.c_str() + 6);
	return 0;
}

// One run: no input, stdout kept, no environment; traced for its exit only.
Run once(const std::string &path, const std::string &steps)
{
	int fd[2];
	if (pipe2(fd, O_CLOEXEC) != 0)
		std::exit(1);
	pid_t pid = fork();
	if (pid == 0) {
		int in = open("/dev/null", O_RDONLY);
		dup2(in, 0);
		dup2(fd[1], 1);
		ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
		const char *argv[] = {path.c_str(), steps.empty() ? nullptr : steps.c_str(), nullptr};
		char *envp[] = {nullptr};
		execve(argv[0], const_cast<char **>(argv), envp);
		_exit(127);
	}
	close(fd[1]);
	Run r{0, 0, "", 0};
	int st;
	rusage ru{};
	waitpid(pid, &st, 0);	// the stop at execve
	ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
	ptrace(PTRACE_CONT, pid, nullptr, nullptr);
	while (wait4(pid, &st, 0, &ru) == pid && WIFSTOPPED(st)) {
		int sig = WSTOPSIG(st);
		if (st >> 8 == (SIGTRAP | PTRACE_EVENT_EXIT << 8)) {
			r.kib = hwm(pid);
			sig = 0;
		}
		ptrace(PTRACE_CONT, pid, nullptr, sig);
	}
	r.status = st;
	r.cpu = secs(ru.ru_utime) + secs(ru.ru_stime);
	char buf[256];
	for (ssize_t n; (n = read(fd[0], buf, sizeof buf)) > 0;)
		r.out.append(buf, n);
	close(fd[0]);
	return r;
}

// The last minute's, as other users' load bears on the figures even in CPU time.
std::string load()
{
	std::ifstream f("/proc/loadavg");
	std::string l;
	f >> l;
	return l;
}

std::string ms(double s)
{
	char b[32];
	std::snprintf(b, sizeof b, s < 0.1 ? "%.2f ms" : "%.0f ms", s * 1e3);
	return b;
}

} // namespace

int main(int argc, char **argv)
{
	int rounds = argc > 1 ? std::atoi(argv[1]) : 0;
	std::map<std::string, std::string> steps;
	std::vector<Prog> progs;
	for (int i = 2; i < argc; ++i) {
		std::string a = argv[i];
		auto c1 = a.find(':'), eq = a.find('=');
		auto c2 = c1 == std::string::npos ? c1 : a.find(':', c1 + 1);
		if (eq == std::string::npos || (c1 != std::string::npos && (c2 == std::string::npos || c2 > eq))) {
			std::fprintf(stderr, "%s: not WORKLOAD=STEPS nor ABI:WORKLOAD:NAME=PATH\n", argv[i]);
			return 2;
		}
		if (c1 > eq)
			steps[a.substr(0, eq)] = a.substr(eq + 1);
		else
			progs.push_back({a.substr(0, c1), a.substr(c1 + 1, c2 - c1 - 1),
					 a.substr(c2 + 1, eq - c2 - 1), a.substr(eq + 1), {}, {}, {}});
	}
	if (rounds < 1 || progs.empty()) {
		std::fprintf(stderr, "usage: heap-bench ROUNDS [WORKLOAD=STEPS...] ABI:WORKLOAD:NAME=PATH...\n");
		return 2;
	}
	// Each program's "ours", or itself where its group has none.
	std::vector<std::size_t> ours(progs.size());
	for (std::size_t i = 0; i < progs.size(); ++i) {
		ours[i] = i;
		for (std::size_t j = 0; j < progs.size(); ++j)
			if (progs[j].abi == progs[i].abi && progs[j].work == progs[i].work && progs[j].name == "ours")
				ours[i] = j;
	}
	// A first run of each, not timed: its line, and the page cache warmed.
	int bad = 0;
	std::map<std::string, std::string> line;
	for (auto &p : progs) {
		Run r = once(p.path, steps[p.work]);
		p.out = r.out;
		if (!WIFEXITED(r.status) || WEXITSTATUS(r.status) != 0) {
			std::fprintf(stderr, "%s:%s:%s: status %#x: %s\n", p.abi.c_str(), p.work.c_str(),
				     p.name.c_str(), r.status, r.out.c_str());
			++bad;
		}
		auto &l = line.try_emplace(p.work, r.out).first->second;
		if (l != r.out) {
			std::fprintf(stderr, "%s:%s:%s: printed %s, another build %s", p.abi.c_str(),
				     p.work.c_str(), p.name.c_str(), r.out.c_str(), l.c_str());
			++bad;
		}
	}
	if (bad)
		return 1;

	std::string load0 = load();
	auto ratio = interleave(rounds, ours, [&](std::size_t i) {
		Run r = once(progs[i].path, steps[progs[i].work]);
		if (!WIFEXITED(r.status) || WEXITSTATUS(r.status) != 0 || r.out != progs[i].out) {
			std::fprintf(stderr, "%s: status %#x, printed %s", progs[i].path.c_str(), r.status,
				     r.out.c_str());
			std::exit(1);
		}
		progs[i].cpu.push_back(r.cpu);
		progs[i].kib.push_back(r.kib);
		return r.cpu;
	});

	std::printf("%d interleaved rounds, load average %s before and %s after; every build of a "
		    "workload printed the same:", rounds, load0.c_str(), load().c_str());
	for (auto &l : line)
		std::printf(" %.*s", static_cast<int>(l.second.size() - 1), l.second.c_str());
	std::printf("\n\n| workload | ABI | program | CPU time, median | ours / it, median per round "
		    "| peak RSS, median |\n|---|---|---|---|---|---|\n");
	for (std::size_t i = 0; i < progs.size(); ++i) {
		auto &p = progs[i];
		char r[16] = "-";
		if (progs[ours[i]].name == "ours")
			std::snprintf(r, sizeof r, "%.3f", median(ratio[i]));
		std::printf("| %s | %s | %s | %s | %s | %.0f KiB |\n", p.work.c_str(), p.abi.c_str(),
			    p.name.c_str(), ms(median(p.cpu)).c_str(), r, median(p.kib));
	}
}
