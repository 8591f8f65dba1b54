// SPDX-License-Identifier: MIT
// Runs prompt-echo, a program that only exits, the bare four calls, dd with
// the same single read, and any others named, interleaved round by round,
// and prints how each ABI's prompt-echo compares with the rest of its ABI.
//   prompt-echo-bench [ROUNDS [ABI:NAME=PATH...]]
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

#include "rounds.hpp"
#include "trace.hpp"

namespace {

struct Prog {
	std::string abi, name;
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

} // namespace

int main(int argc, char **argv)
{
	int rounds = argc > 1 ? std::atoi(argv[1]) : 5000;
	char input[] = "/tmp/prompt-echo-bench.XXXXXX";
	int fd = mkstemp(input);
	if (fd < 0 || write(fd, "hello\n", 6) != 6)
		return 1;
	close(fd);

	std::string abi = sizeof(void *) == 8 ? "x86_64" : "i386";
	std::vector<Prog> progs = {
		{abi, "prompt-echo", {PROMPT_ECHO}, {}},
		{abi, "floor", {FLOOR}, {}},
		{abi, "bare", {BARE}, {}},
		{abi, "dd", {which("dd"), "bs=80", "count=1", "status=none"}, {}},
	};
	for (int i = 2; i < argc; ++i) {
		std::string a = argv[i];
		auto colon = a.find(':'), eq = a.find('=');
		if (colon == std::string::npos || eq == std::string::npos || eq < colon) {
			std::fprintf(stderr, "%s: not ABI:NAME=PATH\n", argv[i]);
			return 2;
		}
		progs.push_back({a.substr(0, colon), a.substr(colon + 1, eq - colon - 1),
				 {a.substr(eq + 1)}, {}});
	}
	for (auto &p : progs)	// warm the page cache
		once(p, input);
	// Each program's prompt-echo, and each round's ratios to it.
	std::vector<std::size_t> pe(progs.size());
	for (std::size_t i = 0; i < progs.size(); ++i)
		for (std::size_t j = 0; j < progs.size(); ++j)
			if (progs[j].abi == progs[i].abi && progs[j].name == "prompt-echo")
				pe[i] = j;
	auto ratio = interleave(rounds, pe, [&](std::size_t i) {
		progs[i].secs.push_back(once(progs[i], input));
		return progs[i].secs.back();
	});

	std::printf("%d interleaved rounds\n\n", rounds);
	std::printf("| ABI | program | median wall | prompt-echo / it, median per round "
		    "| system calls | size (bytes) | peak RSS, median (max) |\n");
	std::printf("|---|---|---|---|---|---|---|\n");
	for (std::size_t i = 0; i < progs.size(); ++i) {
		auto &p = progs[i];
		struct stat sb {};
		stat(p.argv[0].c_str(), &sb);
		// The kernel's random stack offset decides whether the start-up
		// data straddles a page, so one run's RSS is not the figure.
		std::vector<double> kib;
		std::size_t n = 0;
		for (int k = 0; k < 51; ++k) {
			auto tr = traced(p, input);
			kib.push_back(tr.peak_kib);
			n = tr.calls.size();
		}
		std::printf("| %s | %s | %.1f us | %.3f | %zu | %lld | %.0f KiB (%.0f) |\n",
			    p.abi.c_str(), p.name.c_str(), median(p.secs) * 1e6, median(ratio[i]), n,
			    static_cast<long long>(sb.st_size), median(kib),
			    *std::max_element(kib.begin(), kib.end()));
	}
	unlink(input);
}
