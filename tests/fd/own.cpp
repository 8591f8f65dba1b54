// SPDX-License-Identifier: MIT
// A program's own openat, unlinkat, fstatat and fcntl replace the public
// names alone: open, unlink, stat and dup2 still reach the kernel through
// the runtime's own. Prints each call's result, then errno where it failed.
#include <console/console.hpp>

extern "C" {
int *__errno_location();
int openat(int, const char *, int, ...) { return 42; }
int unlinkat(int, const char *, int) { return 42; }
int fstatat(int, const char *, void *, int) { return 42; }
int fcntl(int, int, ...) { return 42; }
int open(const char *, int, ...);
int unlink(const char *);
int stat(const char *, void *);
int dup2(int, int);
}

namespace {

void show(const char *name, int r)
{
	console::sprint(name);
	console::sprint(r < 0 ? " -1 " : " ");
	console::iprintLF(static_cast<unsigned>(r < 0 ? *__errno_location() : r));
}

} // namespace

int main()
{
	alignas(16) char st[256];
	show("openat", openat(-100, "missing", 0));
	show("open", open("missing", 0));
	show("unlinkat", unlinkat(-100, "missing", 0));
	show("unlink", unlink("missing"));
	show("fstatat", fstatat(-100, "missing", st, 0));
	show("stat", stat("missing", st));
	show("fcntl", fcntl(0, 1));
	show("dup2", dup2(9, 9));
	return 0;
}
