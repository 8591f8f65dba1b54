// SPDX-License-Identifier: MIT
#include <console/console.hpp>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <thread>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "capture.hpp"
#include "cases.hpp"

TEST(sread, StoresAtMostCapacityAddsNoZeroLeavesTheRest)
{
	std::string line(100, 'x');
	Stdin in(line + "\n");
	char buf[90];
	std::memset(buf, '#', sizeof buf);
	EXPECT_EQ(console::sread(buf, 80), 80);
	EXPECT_EQ(std::string(buf, 80), line.substr(0, 80));
	EXPECT_EQ(std::string(buf + 80, 10), std::string(10, '#'));
	EXPECT_EQ(in.rest(), std::string(20, 'x') + "\n");
}

TEST(sread, KeepsLineFeedsAndTakesWhatThePipeHolds)
{
	Stdin in("ab\ncd\n");
	char buf[80] = {};
	EXPECT_EQ(console::sread(buf, sizeof buf), 6);	// a pipe read takes what is there
	EXPECT_STREQ(buf, "ab\ncd\n");
}

TEST(sread, EndOfInputIsZeroAndStoresNothing)
{
	Stdin in("");
	char buf[4] = {'a', 'b', 'c', 0};
	EXPECT_EQ(console::sread(buf, 3), 0);
	EXPECT_STREQ(buf, "abc");
}

// Where the kernel flags an error apart, the result must still be -errno,
// whichever errno.
TEST(sread, FailureIsMinusErrnoAndLeavesTheBuffer)
{
	struct { const char *what; Stdin (*in)(); long err; } cases[] = {
		{"closed", [] { return Stdin(nullptr); }, -cases::ebadf},
		{"a directory", [] { return Stdin("/", O_RDONLY | O_DIRECTORY); }, -cases::eisdir},
	};
	for (auto &c : cases) {
		SCOPED_TRACE(c.what);
		Stdin in = c.in();
		char buf[4] = {'a', 'b', 'c', 0};
		EXPECT_EQ(console::sread(buf, 3), c.err);
		EXPECT_STREQ(buf, "abc");
	}
}

namespace {

int status_of(void (*body)())
{
	pid_t pid = fork();
	if (pid == 0) {
		alarm(10);	// a quit that ends only one thread is a hang
		body();
		_exit(99);
	}
	int st = 0;
	waitpid(pid, &st, 0);
	return st;
}

} // namespace

TEST(quit, EndsTheProcessWithStatusZero)
{
	int st = status_of([] {
		char c;
		close(0);
		console::sread(&c, 1);	// a failure just before changes nothing
		console::quit();
	});
	ASSERT_TRUE(WIFEXITED(st));
	EXPECT_EQ(WEXITSTATUS(st), 0);
}

TEST(quit, FromAnyThreadEndsEveryThread)
{
	int st = status_of([] {
		std::thread([] { console::quit(); }).detach();
		for (;;)
			pause();
	});
	ASSERT_TRUE(WIFEXITED(st)) << "signal " << WTERMSIG(st);
	EXPECT_EQ(WEXITSTATUS(st), 0);
}
