// SPDX-License-Identifier: MIT
// The real programs, from outside: bytes out, bytes on stderr, exit status
// and every system call of the process.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <filesystem>
#include <elf.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "trace.hpp"

namespace {

// 29 bytes in UTF-8: thirteen Cyrillic letters of two bytes each, two spaces and a colon.
// expect_calls counts on that length.
const std::string prompt = "\xD0\x92\xD0\xB2\xD0\xB5\xD0\xB4\xD0\xB8\xD1\x82\xD0\xB5 "
			   "\xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xBA\xD1\x83: ";

// Owns both ends of a pipe. -1 marks an end as closed, so an end can be closed early and again by
// the destructor without touching a descriptor number that was reused since.
struct Pipe {
	int r = -1, w = -1;
	Pipe()
	{
		int p[2];
		// O_CLOEXEC keeps stray copies of the ends out of an executed program. A write end left
		// open there would keep a reader from ever seeing end of file.
		if (pipe2(p, O_CLOEXEC) == 0)
			r = p[0], w = p[1];
	}
	~Pipe() { closeall(); }
	void closeall() { close_r(); close_w(); }
	void close_r() { if (r >= 0) close(r); r = -1; }
	void close_w() { if (w >= 0) close(w); w = -1; }
	std::string drain()
	{
		// Our own write end has to go first, or read would wait for more data instead of returning
		// 0 at the end.
		close_w();
		std::string s;
		char buf[512];
		for (ssize_t n; (n = read(r, buf, sizeof buf)) > 0;)
			s.append(buf, n);
		return s;
	}
};

struct Result {
	Traced t;
	std::string out, err;
};

int fd_of(const char *path, int flags)
{
	return open(path, flags | O_CLOEXEC);
}

// Runs path with in as fd 0 and out as fd 1 (-1: closed; kPipe: collected).
constexpr int kPipe = -2;
// argv[0] is also the path to run. Standard error is collected whatever out is, while Result::out
// stays empty unless out is kPipe. The pipes are drained only after trace returns, so what the
// program writes has to fit in a pipe's buffer.
Result run_fds(int in, int out, const std::vector<std::string> &argv = {PROMPT_ECHO},
	       const std::vector<std::string> &envp = {},
	       const std::function<void(const Call &)> &hook = {})
{
	Pipe o, e;
	Result r;
	r.t = trace(argv[0], argv, envp, {in, out == kPipe ? o.w : out, e.w}, hook);
	r.out = o.drain();
	r.err = e.drain();
	return r;
}

// The whole input is in the pipe, and its write end closed, before the program starts. It must
// therefore fit in the pipe's buffer, and a read past it finds end of file.
Result run(const std::string &input, const char *path = PROMPT_ECHO)
{
	Pipe in;
	write(in.w, input.data(), input.size());
	in.close_w();
	return run_fds(in.r, kPipe, {path});
}

bool exited0(int st)
{
	return WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

// execve, the prompt, one read of 80 into a buffer, the echo from that same
// buffer, exit_group(0): nothing before, between or after.
void expect_calls(const Traced &t, long long got, const std::string &echo,
		  long long write_err = 0)
{
	auto &c = t.calls;
	// The assertion leaves this function on a wrong count, so the indexes below stay in range.
	ASSERT_EQ(c.size(), 5u) << show(c);
	EXPECT_EQ(c[0].name, "execve");
	EXPECT_EQ(c[1].name, "write");
	EXPECT_EQ(c[1].arg[0], 1);
	EXPECT_EQ(c[1].data, prompt);
	// A failed call is recorded as a negative errno. A nonzero write_err is what both writes must
	// return; 0 means that each must write its full length.
	EXPECT_EQ(c[1].ret, write_err ? write_err : 29);
	EXPECT_EQ(c[2].name, "read");
	EXPECT_EQ(c[2].arg[0], 0);
	EXPECT_EQ(c[2].arg[2], 80);
	EXPECT_EQ(c[2].ret, got);
	EXPECT_EQ(c[3].name, "write");
	EXPECT_EQ(c[3].arg[0], 1);
	// The same address as the read's buffer shows that the echo is made without a copy.
	EXPECT_EQ(c[3].arg[1], c[2].arg[1]);
	EXPECT_EQ(c[3].data, echo);
	// The length asked for is checked apart from the result, so it counts even where the write
	// fails.
	EXPECT_EQ(c[3].arg[2], static_cast<long long>(echo.size()));
	EXPECT_EQ(c[3].ret, write_err ? write_err : static_cast<long long>(echo.size()));
	EXPECT_EQ(c[4].name, "exit_group");
	EXPECT_EQ(c[4].arg[0], 0);
	EXPECT_TRUE(exited0(t.status)) << t.status;
}

} // namespace

TEST(PromptEcho, EchoesOneReadUpToTheFirstZeroByte)
{
	const std::string l79(79, 'q'), l100(100, 'z');
	// The inputs with a zero byte give their length, since a std::string made from a bare literal
	// would end at that byte.
	struct { const char *what; std::string in, echo; } cases[] = {
		{"a line", "hello\n", "hello\n"},
		{"no input", "", ""},
		{"79 and a line feed", l79 + "\n", l79 + "\n"},
		{"80, no line feed", l100.substr(0, 80), l100.substr(0, 80)},
		{"a long line", l100 + "\n", l100.substr(0, 80)},
		{"a zero byte", std::string("ab\0cd\n", 6), "ab"},
		{"a zero byte first", std::string("\0ab", 3), ""},
		{"invalid UTF-8", "\xff\xfe\xc3(\xed\xa0\x80\n", "\xff\xfe\xc3(\xed\xa0\x80\n"},
		{"CR LF", "dos\r\n", "dos\r\n"},
		{"Cyrillic", prompt + "\n", prompt + "\n"},
	};
	for (auto &c : cases) {
		SCOPED_TRACE(c.what);
		auto r = run(c.in);
		EXPECT_EQ(r.out, prompt + c.echo);
		EXPECT_EQ(r.err, "");
		// The read's result and the echo's length are separate: "ab\0cd\n" reads 6 bytes but
		// echoes 2, and the line of 101 bytes reads 80.
		expect_calls(r.t, std::min<long long>(c.in.size(), 80), c.echo);
	}
}

TEST(PromptEcho, IgnoresArgumentsAndEnvironment)
{
	Pipe in;
	write(in.w, "x\n", 2);
	in.close_w();
	auto r = run_fds(in.r, kPipe, {PROMPT_ECHO, "--help", "-v", "\xff"},
			 {"LANG=ru_RU.UTF-8", "LC_ALL=C", "POSIXLY_CORRECT=1"});
	EXPECT_EQ(r.out, prompt + "x\n");
	EXPECT_EQ(r.err, "");
	expect_calls(r.t, 2, "x\n");
}

TEST(PromptEcho, LeavesTheRestOfALongLineToTheNextReader)
{
	std::FILE *f = std::tmpfile();
	std::string line(100, 'k');
	line += "\n";
	std::fputs(line.c_str(), f);
	std::fflush(f);
	// The program shares this descriptor's file offset, so the text must be flushed out of stdio's
	// buffer and the offset set back to 0 before it starts.
	lseek(fileno(f), 0, SEEK_SET);
	auto r = run_fds(fileno(f), kPipe);
	EXPECT_EQ(r.out, prompt + line.substr(0, 80));
	expect_calls(r.t, 80, line.substr(0, 80));
	char rest[64];
	// The program's read moved the shared offset to 80, so 21 of the 101 bytes are left: twenty
	// letters and the line feed.
	ssize_t n = read(fileno(f), rest, sizeof rest);	// the same open file
	EXPECT_EQ(std::string(rest, n > 0 ? n : 0), line.substr(80));
	std::fclose(f);
}

TEST(PromptEcho, EchoesOnlyTheFirstPieceOfInputThatArrivesLater)
{
	Pipe in;
	write(in.w, "first ", 6);
	// The write end stays open at the start, so the read returns 6 because only that much is
	// there, not because input ended. The expected 6 also needs the hook to run after the read has
	// taken its bytes. Closing the end here lets a program that wrongly reads on reach end of file
	// instead of hanging.
	auto r = run_fds(in.r, kPipe, {PROMPT_ECHO}, {}, [&](const Call &c) {
		if (c.name == "read") {	// a second read would take this
			write(in.w, "second\n", 7);
			in.close_w();
		}
	});
	EXPECT_EQ(r.out, prompt + "first ");
	expect_calls(r.t, 6, "first ");
}

TEST(PromptEcho, UnreadableStdinGivesThePromptAndAnEmptyEcho)
{
	// A directory can be opened for reading, but read on it fails with EISDIR. The error is passed
	// on as the read's expected result, and the echo is then a write of length 0.
	struct { const char *what; int fd; long long err; } cases[] = {
		{"closed", -1, -EBADF},
		{"write-only", fd_of("/dev/null", O_WRONLY), -EBADF},
		{"a directory", fd_of("/", O_RDONLY | O_DIRECTORY), -EISDIR},
	};
	for (auto &c : cases) {
		SCOPED_TRACE(c.what);
		auto r = run_fds(c.fd, kPipe);
		EXPECT_EQ(r.out, prompt);
		EXPECT_EQ(r.err, "");
		expect_calls(r.t, c.err, "");
		if (c.fd >= 0)
			close(c.fd);
	}
}

TEST(PromptEcho, FailedWritesStillExitZeroSilently)
{
	// /dev/full opens normally and fails each write with ENOSPC. The input must still be read, and
	// the echo still attempted, after the prompt has failed.
	struct { const char *what; int fd; long long err; } cases[] = {
		{"/dev/full", fd_of("/dev/full", O_WRONLY), -ENOSPC},
		{"closed", -1, -EBADF},
	};
	for (auto &c : cases) {
		SCOPED_TRACE(c.what);
		Pipe in;
		write(in.w, "hi\n", 3);
		in.close_w();
		auto r = run_fds(in.r, c.fd);
		EXPECT_EQ(r.err, "");
		expect_calls(r.t, 3, "hi\n", c.err);
		if (c.fd >= 0)
			close(c.fd);
	}
}

TEST(PromptEcho, APipeWithNoReaderEndsItBySigpipe)
{
	Pipe out, in;
	// With the read end gone before the start, the prompt's write raises SIGPIPE. Only execve and
	// that write are recorded, and no exit_group follows.
	out.close_r();
	in.close_w();
	auto r = run_fds(in.r, out.w);
	ASSERT_TRUE(WIFSIGNALED(r.t.status));
	EXPECT_EQ(WTERMSIG(r.t.status), SIGPIPE);
	ASSERT_EQ(r.t.calls.size(), 2u) << show(r.t.calls);
	EXPECT_EQ(r.t.calls[1].ret, -EPIPE);
}

TEST(PromptEcho, InATerminal)
{
	// O_NOCTTY, here and on the other side, keeps the terminal from becoming the test's
	// controlling terminal.
	int m = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
	ASSERT_GE(m, 0);
	ASSERT_EQ(grantpt(m), 0);
	ASSERT_EQ(unlockpt(m), 0);
	int s = fd_of(ptsname(m), O_RDWR | O_NOCTTY);
	ASSERT_GE(s, 0);
	Result r;
	// run_fds returns only when the program has ended, so it runs in a thread while this one
	// types. r may be read only after the join.
	std::thread t([&] { r = run_fds(s, s); });
	// Collects at least n bytes, or fewer when nothing comes for ten seconds, so a silent program
	// fails the comparison instead of hanging the test.
	auto take = [&](std::size_t n) {
		std::string got;
		char buf[256];
		pollfd p{m, POLLIN, 0};
		while (got.size() < n && poll(&p, 1, 10000) > 0) {
			ssize_t k = read(m, buf, sizeof buf);
			if (k <= 0)
				break;
			got.append(buf, k);
		}
		return got;
	};
	// Waiting for the prompt before typing fixes the order of the output, as the terminal's echo
	// could otherwise come first. From the thread's start to its join only EXPECT will do: an
	// ASSERT would return and destroy a joinable std::thread, which terminates the process.
	EXPECT_EQ(take(prompt.size()), prompt);
	write(m, "hello\r", 6);	// Enter
	// The terminal turns the typed carriage return into a line feed, so the program reads 6 bytes,
	// and turns each line feed it puts out into CR LF: twice 7 bytes.
	EXPECT_EQ(take(14), "hello\r\nhello\r\n");	// the terminal's echo, then ours
	t.join();
	close(s);
	close(m);
	expect_calls(r.t, 6, "hello\n");
}

// Where every call enters the kernel from: on i386 the vDSO's entry that the
// auxiliary vector names, and where it names no vDSO (as with vdso32=0),
// int $0x80 in the program itself; on x86_64, syscall in the program
// itself. Hosted programs too.
TEST(PromptEcho, EntersTheKernelThroughTheVdsoWhereTheKernelNamesIt)
{
	bool vdso = sizeof(void *) == 4;	// the test is built for the programs' ABI
	const std::vector<unsigned long long> none, no_vdso = {AT_SYSINFO, AT_SYSINFO_EHDR};
	struct { const char *what, *path; const std::vector<unsigned long long> &hide; bool vdso; }
	cases[] = {
		{"prompt-echo", PROMPT_ECHO, none, vdso},
		{"prompt-echo, no vDSO named", PROMPT_ECHO, no_vdso, false},
		{"hosted", EXAMPLE_HOSTED, none, vdso},
		{"hosted, no vDSO named", EXAMPLE_HOSTED, no_vdso, false},
	};
	for (auto &c : cases) {
		SCOPED_TRACE(c.what);
		Pipe in, out, err;
		write(in.w, "21\n", 3);
		in.close_w();
		auto t = trace(c.path, {c.path}, {}, {in.r, out.w, err.w}, {}, c.hide);
		// The caller's address is compared by the file's resolved path, so links and relative
		// parts in c.path must go first.
		std::string self = std::filesystem::canonical(c.path);
		std::string from = c.vdso ? "[vdso]" : self;
		if (c.path == std::string(PROMPT_ECHO)) {
			EXPECT_EQ(out.drain(), prompt + "21\n");
			expect_calls(t, 3, "21\n");
		} else {
			EXPECT_EQ(out.drain(), "twice: 42\n");
			EXPECT_TRUE(exited0(t.status)) << t.status << "\n" << show(t.calls);
		}
		// All but execve are the routines' in prompt-echo; a hosted
		// program's loader and C library make calls of their own, but
		// none on fd 0 or 1.
		bool own = c.path == std::string(PROMPT_ECHO);
		int ours = 0;
		for (auto &call : t.calls) {
			bool io = (call.name == "read" && call.arg[0] == 0) ||
				  (call.name == "write" && call.arg[0] == 1);
			if (call.name == "execve" || (!own && !io))
				continue;
			++ours;
			EXPECT_EQ(region(t, call.ip), from) << call.name << " from " << std::hex << call.ip;
		}
		// Keeps the loop from passing with nothing examined: prompt-echo alone has four such
		// calls, write, read, write and exit_group.
		EXPECT_GE(ours, 4) << show(t.calls);
	}
}

namespace {

// The 32-bit and 64-bit ELF structures name their fields alike, so one body serves both. Headers
// are copied out with memcpy because the string's bytes need not be aligned for them.
template <class Ehdr, class Phdr> void expect_lean(const std::string &elf)
{
	Ehdr eh;
	std::memcpy(&eh, elf.data(), sizeof eh);
	// ET_EXEC means linked at a fixed address. Having neither PT_INTERP nor PT_DYNAMIC means that
	// no loader is involved.
	EXPECT_EQ(eh.e_type, ET_EXEC);
	bool stack = false;
	for (int i = 0; i < eh.e_phnum; ++i) {
		Phdr ph;
		std::memcpy(&ph, elf.data() + eh.e_phoff + i * sizeof ph, sizeof ph);
		EXPECT_NE(ph.p_type, PT_INTERP);
		EXPECT_NE(ph.p_type, PT_DYNAMIC);
		if (ph.p_type == PT_LOAD && (ph.p_flags & PF_W)) {
			EXPECT_FALSE(ph.p_flags & PF_X) << "segment " << i;
			if (LEAN) {
				// A file size of 0 leaves the segment only memory that starts as zeros.
				EXPECT_EQ(ph.p_filesz, 0u) << "initialised writable data costs a page";
			}
		}
		if (ph.p_type == PT_GNU_STACK) {
			stack = true;
			EXPECT_FALSE(ph.p_flags & PF_X);
		}
	}
	EXPECT_TRUE(stack) << "no PT_GNU_STACK: the stack would be executable";
}

} // namespace

// Static, W^X, a non-executable stack; the size-tuned build, at most 1 KiB
// and with no initialised writable data.
TEST(PromptEcho, IsAStaticLeanBinary)
{
	std::ifstream f(PROMPT_ECHO, std::ios::binary);
	std::string elf{std::istreambuf_iterator<char>(f), {}};
	// The 64-bit header is the larger, so this covers the class byte and either header's copy. A
	// file that can't be opened gives an empty string and stops here.
	ASSERT_GT(elf.size(), sizeof(Elf64_Ehdr));
	if (LEAN) {
		EXPECT_LE(elf.size(), 1024u);
	}
	if (elf[EI_CLASS] == ELFCLASS64)
		expect_lean<Elf64_Ehdr, Elf64_Phdr>(elf);
	else
		expect_lean<Elf32_Ehdr, Elf32_Phdr>(elf);
}

TEST(Example, NumbersGoOutOneDigitPerWrite)
{
	// Doubling wraps at 32 bits: 2147483648 gives 4294967296, which is 0, and 4294967295 gives
	// 4294967294. Text without a leading digit counts as 0.
	struct { std::string in, digits; } cases[] = {
		{"21\n", "42"}, {"0", "0"}, {"abc", "0"},
		{"2147483648", "0"}, {"4294967295", "4294967294"},
	};
	for (auto &c : cases) {
		SCOPED_TRACE(c.in);
		auto r = run(c.in, EXAMPLE);
		EXPECT_EQ(r.out, "twice: " + c.digits + "\n");
		auto &calls = r.t.calls;
		// Five calls besides the digits: execve, read, the "twice: " write, the line feed's write
		// and exit_group. For "42" that makes 7, with the digits at indexes 3 and 4.
		ASSERT_EQ(calls.size(), c.digits.size() + 5) << show(calls);
		EXPECT_EQ(calls[1].name, "read");
		EXPECT_EQ(calls[2].data, "twice: ");
		for (std::size_t i = 0; i < c.digits.size(); ++i)
			EXPECT_EQ(calls[3 + i].data, c.digits.substr(i, 1));
		EXPECT_EQ(calls[3 + c.digits.size()].data, "\n");
		EXPECT_EQ(calls.back().name, "exit_group");
		EXPECT_TRUE(exited0(r.t.status));
	}
}

TEST(Cxx, ArgumentsStaticObjectsHelpersAndTheReturnValue)
{
	std::ifstream f(CXX_OUT);
	std::string want{std::istreambuf_iterator<char>(f), {}};
	struct { std::vector<std::string> argv; int status; std::string out; } cases[] = {
		{{CXX, "7", "two words"}, 7, want},
		{{CXX}, 0, ""},	// falling off main's end
	};
	for (auto &c : cases) {
		SCOPED_TRACE(c.argv.size());
		auto r = run_fds(-1, kPipe, c.argv, {"CONSOLE=1"});
		// An empty expected text means that the output is not compared, not that it must be empty.
		if (!c.out.empty()) {
			EXPECT_EQ(r.out, c.out);
		}
		EXPECT_EQ(r.err, "");
		auto &calls = r.t.calls;
		ASSERT_GE(calls.size(), 3u);
		// Everything between execve and the last call must be a write, so a startup call of any
		// other kind fails the test.
		for (std::size_t i = 1; i + 1 < calls.size(); ++i)
			EXPECT_EQ(calls[i].name, "write") << show(calls);
		EXPECT_EQ(calls.back().name, "exit_group");
		EXPECT_EQ(calls.back().arg[0], c.status);
		ASSERT_TRUE(WIFEXITED(r.t.status)) << r.t.status;
		EXPECT_EQ(WEXITSTATUS(r.t.status), c.status);
	}
}

TEST(Lean, ArgumentsInAndMainsReturnValueOut)
{
	// The expected status is the argument count, the program's name included, and the expected
	// output is the last argument, which is the path itself when there is no other.
	struct { std::vector<std::string> argv; int status; std::string out; } cases[] = {
		{{LEAN_PROGRAM, "one", "last"}, 3, "last"},
		{{LEAN_PROGRAM}, 1, LEAN_PROGRAM},
	};
	for (auto &c : cases) {
		SCOPED_TRACE(c.argv.size());
		auto r = run_fds(-1, kPipe, c.argv);
		EXPECT_EQ(r.out, c.out);
		EXPECT_EQ(r.err, "");
		auto &calls = r.t.calls;
		// execve, one write and exit_group: the text must go out in a single call.
		ASSERT_EQ(calls.size(), 3u) << show(calls);
		EXPECT_EQ(calls[1].name, "write");
		EXPECT_EQ(calls[2].name, "exit_group");
		EXPECT_EQ(calls[2].arg[0], c.status);
		ASSERT_TRUE(WIFEXITED(r.t.status)) << r.t.status;
		EXPECT_EQ(WEXITSTATUS(r.t.status), c.status);
	}
}
