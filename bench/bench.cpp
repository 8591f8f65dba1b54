// SPDX-License-Identifier: MIT
// Runs prompt-echo, a program that only exits, and dd with the same single
// read, interleaved round by round, and prints how they compare.
//   prompt-echo-bench [rounds]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "trace.hpp"

namespace {

struct Prog {
	const char *name;
	std::vector<std::string> argv;
	std::vector<double> secs;
};

std::string which(const char *cmd)
{
	for (const char *dir : {"/usr/bin/", "/bin/"})
		if (access((dir + std::string(cmd)).c_str(), X_OK) == 0)
			return dir + std::string(cmd);
	return cmd;
}

double now()
{
	timespec ts;
	clock_gettime(CLOCK_MONOTONIC, &ts);
	return ts.tv_sec + ts.tv_nsec / 1e9;
}

// One run, stdin the input file, stdout /dev/null, no environment.
double once(Prog &p, const char *input)
{
	std::vector<char *> argv;
	for (auto &a : p.argv)
		argv.push_back(a.data());
	argv.push_back(nullptr);
	char *envp[] = {nullptr};
	posix_spawn_file_actions_t fa;
	posix_spawn_file_actions_init(&fa);
	posix_spawn_file_actions_addopen(&fa, 0, input, O_RDONLY, 0);
	posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
	double t0 = now();
	pid_t pid;
	if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp) != 0) {
		std::perror(argv[0]);
		std::exit(1);
	}
	int st;
	waitpid(pid, &st, 0);
	double t = now() - t0;
	posix_spawn_file_actions_destroy(&fa);
	return t;
}

// wait4's ru_maxrss would count the spawning process's memory from before
// execve, so peak RSS comes from the traced run as it ends.
Traced traced(const Prog &p, const char *input)
{
	int in = open(input, O_RDONLY | O_CLOEXEC), out = open("/dev/null", O_WRONLY | O_CLOEXEC);
	auto t = trace(p.argv[0], p.argv, {}, {in, out, out});
	close(in);
	close(out);
	return t;
}

double median(std::vector<double> v)
{
	std::sort(v.begin(), v.end());
	return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
	int rounds = argc > 1 ? std::atoi(argv[1]) : 5000;
	char input[] = "/tmp/prompt-echo-bench.XXXXXX";
	int fd = mkstemp(input);
	if (fd < 0 || write(fd, "hello\n", 6) != 6)
		return 1;
	close(fd);

	Prog progs[] = {
		{"prompt-echo", {PROMPT_ECHO}, {}},
		{"floor", {FLOOR}, {}},
		{"dd", {which("dd"), "bs=80", "count=1", "status=none"}, {}},
	};
	for (auto &p : progs)	// warm the page cache
		once(p, input);
	std::vector<double> vs_floor, vs_dd;
	// Every order in turn, so that each program follows each other one
	// (and dd's cache footprint) equally often.
	int order[] = {0, 1, 2};
	for (int r = 0; r < rounds; ++r) {
		double t[3];
		std::next_permutation(order, order + 3);
		for (int i : order) {
			t[i] = once(progs[i], input);
			progs[i].secs.push_back(t[i]);
		}
		vs_floor.push_back(t[0] / t[1]);
		vs_dd.push_back(t[0] / t[2]);
	}

	std::printf("%d interleaved rounds\n\n", rounds);
	std::printf("| program | median wall | system calls | size (bytes) | peak RSS, median (max) |\n");
	std::printf("|---|---|---|---|---|\n");
	for (auto &p : progs) {
		struct stat sb {};
		stat(p.argv[0].c_str(), &sb);
		// The kernel's random stack offset decides whether the start-up
		// data straddles a page, so one run's RSS is not the figure.
		std::vector<double> kib;
		std::size_t n = 0;
		for (int i = 0; i < 51; ++i) {
			auto t = traced(p, input);
			kib.push_back(t.peak_kib);
			n = t.calls.size();
		}
		std::printf("| %s | %.1f us | %zu | %lld | %.0f KiB (%.0f) |\n", p.name,
			    median(p.secs) * 1e6, n, static_cast<long long>(sb.st_size),
			    median(kib), *std::max_element(kib.begin(), kib.end()));
	}
	std::printf("\nprompt-echo / floor, median per-round ratio: %.3f (target <= 1.05)\n",
		    median(vs_floor));
	std::printf("prompt-echo / dd,    median per-round ratio: %.3f (target <= 0.5)\n",
		    median(vs_dd));
	unlink(input);
}
