// SPDX-License-Identifier: MIT
#include <console/console.hpp>
#include <gtest/gtest.h>

#include "capture.hpp"

using Writes = std::vector<std::string>;

const char prompt[] = "\xD0\x92\xD0\xB2\xD0\xB5\xD0\xB4\xD0\xB8\xD1\x82\xD0\xB5 "
		      "\xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xBA\xD1\x83: ";

TEST(slen, CountsBytesBeforeTheFirstZero)
{
	EXPECT_EQ(console::slen(""), 0u);
	EXPECT_EQ(console::slen(prompt), 29u);
	EXPECT_EQ(console::slen("\xF0\x9F\x99\x82!"), 5u);
	EXPECT_EQ(console::slen("ab\0cd"), 2u);
}

TEST(sprint, WritesTheTextInOneCallAndReturnsItsResult)
{
	long r = 0;
	EXPECT_EQ(writes([&] { r = console::sprint(prompt); }), Writes{prompt});
	EXPECT_EQ(r, 29);
}

TEST(sprint, EmptyTextIsOneZeroLengthWrite)
{
	long r = -1;
	EXPECT_EQ(writes([&] { r = console::sprint(""); }), Writes{""});
	EXPECT_EQ(r, 0);
}

TEST(sprint, FailureComesBackNegative)
{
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
	EXPECT_EQ(writes([&] { r = console::sprintLF("hello"); }), (Writes{"hello", "\n"}));
	EXPECT_EQ(r, 5);
	EXPECT_EQ(writes([&] { r = console::sprintLF(""); }), (Writes{"", "\n"}));
	EXPECT_EQ(r, 0);
}
