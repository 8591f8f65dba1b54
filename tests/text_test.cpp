// SPDX-License-Identifier: MIT
#include <console/console.hpp>
#include <gtest/gtest.h>

#include "capture.hpp"
#include "cases.hpp"

using Writes = std::vector<std::string>;
using cases::prompt;

TEST(slen, CountsBytesBeforeTheFirstZero)
{
	for (auto &c : cases::slen)
		EXPECT_EQ(console::slen(c.text), c.n) << c.text;
}

TEST(sprint, WritesTheTextInOneCallAndReturnsItsResult)
{
	long r = 0;
	EXPECT_EQ(writes([&] { r = console::sprint(prompt); }), Writes{prompt});
	EXPECT_EQ(r, 29);
}

TEST(sprint, EmptyTextIsOneZeroLengthWrite)
{
	// Starting from -1, a final 0 can only have come from the call.
	long r = -1;
	EXPECT_EQ(writes([&] { r = console::sprint(""); }), Writes{""});
	EXPECT_EQ(r, 0);
}

TEST(sprint, FailureComesBackNegative)
{
	// The duplicate lets descriptor 1 be put back before the expectation runs, so that a failure
	// can still be printed. While it is closed, the write fails with EBADF.
	auto saved = dup(1);
	close(1);
	long r = console::sprint("lost");
	dup2(saved, 1);
	close(saved);
	EXPECT_EQ(r, -EBADF);
}

TEST(sprintLF, TextThenASeparateLineFeedReturningTheFirstCount)
{
	long r = 0;
	// The parentheses keep the macro from splitting the list at its comma.
	EXPECT_EQ(writes([&] { r = console::sprintLF("hello"); }), (Writes{"hello", "\n"}));
	EXPECT_EQ(r, 5);
	EXPECT_EQ(writes([&] { r = console::sprintLF(""); }), (Writes{"", "\n"}));
	EXPECT_EQ(r, 0);
}
