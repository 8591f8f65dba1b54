// SPDX-License-Identifier: MIT
// The routine tests' tables in a program of its own, for ABIs whose C++
// runtime is missing or does not run. The exit status counts the failures.
// Each iprint case is written as a line "DIGITS EXPECTED", which routines.sh
// compares, then sprintLF's "hello". With an argument N, one read of closed
// or unreadable input must give -N and leave the buffer as it was.
#include "cases.hpp"

namespace {

bool same(const char *a, const char *b)
{
	while (*a && *a == *b)
		++a, ++b;
	return *a == *b;
}

int read_fails_with(long err)
{
	char buf[4] = {'a', 'b', 'c', 0};
	return console::sread(buf, 3) != -err || !same(buf, "abc");
}

} // namespace

int main(int argc, char **argv)
{
	if (argc > 1)
		return read_fails_with(console::atoi(argv[1]));
	int failed = 0;
	for (auto &c : cases::slen)
		failed += console::slen(c.text) != c.n;
	for (auto &c : cases::atoi)
		failed += console::atoi(c.text) != c.v;
	for (auto &c : cases::iprint) {
		console::iprint(c.v);
		console::sprint(" ");
		console::sprintLF(c.text);
	}
	failed += console::sprint("") != 0;
	failed += console::sprintLF("hello") != 5;
	return failed;
}
