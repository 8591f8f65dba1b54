// SPDX-License-Identifier: MIT
#include <console/console.hpp>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "capture.hpp"
#include "cases.hpp"
#include "model.hpp"

using Writes = std::vector<std::string>;

namespace {

// The writes expected when each character goes out alone: "42" gives {"4", "2"}, and an empty
// string gives none.
Writes digits(const std::string &s)
{
	Writes w;
	for (char c : s)
		w.push_back(std::string(1, c));
	return w;
}

// Drops the boundaries between writes, so the round trip below depends on the text alone.
std::string joined(const Writes &w)
{
	std::string s;
	for (auto &x : w)
		s += x;
	return s;
}

} // namespace

TEST(iprint, OneOneByteWritePerDigitMostSignificantFirst)
{
	for (auto &c : cases::iprint)
		EXPECT_EQ(writes([&] { console::iprint(c.v); }), digits(c.text)) << c.text;
}

TEST(iprintLF, DigitsThenASeparateLineFeed)
{
	EXPECT_EQ(writes([] { console::iprintLF(42); }), (Writes{"4", "2", "\n"}));
	EXPECT_EQ(writes([] { console::iprintLF(0); }), (Writes{"0", "\n"}));
}

TEST(atoi, LeadingDigitsModulo2To32)
{
	for (auto &c : cases::atoi)
		EXPECT_EQ(console::atoi(c.text), c.v) << '"' << c.text << '"';
}

TEST(atoi, AgreesWithTheModelOnRandomText)
{
	std::mt19937 rng(20261218);
	// 40 of the 50 characters are digits, so long runs are common; '/' and ':' are the neighbours
	// of '0' and '9' in ASCII.
	const char alphabet[] = "0123456789012345678901234567890123456789 +-a\n\x7f\x80\xff/:";
	for (int i = 0; i < 200000; ++i) {
		unsigned char s[32];
		// n is at most 31, which leaves room for the terminator; 0 tries the empty string.
		std::size_t n = rng() % sizeof s;
		for (std::size_t j = 0; j < n; ++j)
			s[j] = alphabet[rng() % (sizeof alphabet - 1)];
		s[n] = 0;
		auto text = reinterpret_cast<const char *>(s);
		ASSERT_EQ(console::atoi(text), model_atoi(s, n)) << '"' << text << '"';
	}
}

TEST(atoi, ReadsBackWhatIprintWrote)
{
	std::mt19937 rng(42);
	std::vector<std::uint32_t> values = {0, 1, 9, 10, 4294967295u, 2147483648u};
	// The shift by 0 to 31 spreads the lengths; unshifted, over three quarters of the values would
	// have ten digits.
	for (int i = 0; i < 2000; ++i)
		values.push_back(rng() >> (rng() % 32));
	for (auto v : values) {
		std::string text = joined(writes([&] { console::iprint(v); }));
		ASSERT_EQ(console::atoi(text.c_str()), v) << text;
	}
}
