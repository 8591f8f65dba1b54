// SPDX-License-Identifier: MIT
// The descriptor calls as _FORTIFY_SOURCE makes them, through the C
// library's headers: in bounds each does its work; with a count past its
// buffer, or open's flags creating a file with no mode, the process ends.
// Run as: fortify [read | getcwd | readlink | poll | open | open64 | openat
// | openat64], that one failing.
#include <console/console.hpp>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include "../line.hpp"

namespace {

volatile unsigned fits = 4, over = 9;	// unknown to the compiler
volatile int creates = O_WRONLY | O_CREAT, reads = O_RDONLY;

using line::is;

} // namespace

int main(int argc, char **argv)
{
	const char *what = argc > 1 ? argv[1] : "";
	unsigned n = what[0] ? over : fits;
	int flags = what[0] ? creates : reads;
	char b[4];
	pollfd p[1] = {{0, POLLIN, 0}};
	long r = 0;
	if (is(what, "read") || !what[0])
		r += read(0, b, n);
	if (is(what, "getcwd") || !what[0])
		r += getcwd(b, n) ? 1 : 0;
	if (is(what, "readlink") || !what[0])
		r += readlink("/", b, n) < 0 ? 0 : 1;
	if (is(what, "poll") || !what[0])
		r += poll(p, n / 4, 0) < 0 ? 1 : 0;
	if (is(what, "open") || !what[0])
		r += open("/", flags) < 0 ? 1 : 0;
	if (is(what, "open64") || !what[0])
		r += open64("/", flags) < 0 ? 1 : 0;
	if (is(what, "openat") || !what[0])
		r += openat(AT_FDCWD, "/", flags) < 0 ? 1 : 0;
	if (is(what, "openat64") || !what[0])
		r += openat64(AT_FDCWD, "/", flags) < 0 ? 1 : 0;
	console::sprintLF(r < 100 ? "in bounds" : "?");	// results read, not held
	return 0;
}
