// SPDX-License-Identifier: MIT
// The clocks through the vDSO: the clock test's loop of 100 reads makes no
// clock_gettime system call, and makes each one where the vDSO is hidden
// from it (AT_SYSINFO_EHDR made AT_IGNORE).
#include "../trace.hpp"

#include <gtest/gtest.h>

namespace {

constexpr unsigned long long at_sysinfo_ehdr = 33;

long calls(const std::vector<unsigned long long> &hide)
{
	Traced t = trace(CLOCK_PROGRAM, {CLOCK_PROGRAM, "loop"}, {}, {}, {}, hide);
	EXPECT_TRUE(WIFEXITED(t.status) && WEXITSTATUS(t.status) == 0);
	long n = 0;
	for (const Call &c : t.calls)
		n += c.name == "nr" + std::to_string(sizeof(long) == 8 ? 228 : 265);
	return n;
}

TEST(Vdso, NoSystemCall)
{
	EXPECT_EQ(calls({}), 0);
}

TEST(Vdso, SystemCallWithoutIt)
{
	EXPECT_EQ(calls({at_sysinfo_ehdr}), 100);
}

} // namespace
