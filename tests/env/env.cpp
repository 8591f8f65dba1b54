// SPDX-License-Identifier: MIT
// getenv, setenv, unsetenv, putenv, clearenv and secure_getenv over the
// environment that its test gives (env -i A=1 ...): each result, errno, and
// environ after each change, sorted (qemu-user hands it over in another
// order) with its last entry, where a new one goes; to be compared with
// glibc's (env.out, the same source built against glibc).
#include "../line.hpp"

extern "C" {
extern char **environ;
char *getenv(const char *);
char *secure_getenv(const char *);
int setenv(const char *, const char *, int);
int unsetenv(const char *);
int putenv(char *);
int clearenv();
int *__errno_location();
}

namespace {

using line::num;
using line::put;

bool changed;

bool before(const char *a, const char *b)
{
	while (*a && *a == *b)
		++a, ++b;
	return static_cast<unsigned char>(*a) < static_cast<unsigned char>(*b);
}

void show(const char *what, int r)
{
	put(what);
	put(": ");
	num(r);
	put(" errno ");
	num(r ? *__errno_location() : 0);
	put(" |");
	const char *sorted[32];
	int n = 0;
	for (char **e = environ; e && *e && n < 32; ++e) {
		int i = n++;
		for (; i > 0 && before(*e, sorted[i - 1]); --i)
			sorted[i] = sorted[i - 1];
		sorted[i] = *e;
	}
	for (int i = 0; i < n; ++i) {
		put(" ");
		put(sorted[i]);
	}
	// The start's order is the emulator's; a change's, glibc's.
	if (changed) {
		put(" | last ");
		put(n ? environ[n - 1] : "(none)");
	}
	changed = true;
	put("\n");
	*__errno_location() = 0;
}

void value(const char *name)
{
	const char *v = getenv(name);
	put("getenv ");
	put(name);
	put(": ");
	put(v ? v : "(null)");
	v = secure_getenv(name);
	put(" secure: ");
	put(v ? v : "(null)");
	put("\n");
}

char own[] = "OWN=first";

} // namespace

int main()
{
	show("start", 0);
	value("A");
	value("B");
	value("");
	value("A=");
	value("DUP");
	show("setenv C", setenv("C", "3", 0));
	show("setenv A keep", setenv("A", "x", 0));
	show("setenv A replace", setenv("A", "y", 1));
	show("setenv empty value", setenv("E", "", 1));
	show("setenv empty name", setenv("", "v", 1));
	show("setenv name with =", setenv("X=Y", "v", 1));
	show("unsetenv DUP", unsetenv("DUP"));
	show("unsetenv missing", unsetenv("NOPE"));
	show("unsetenv empty", unsetenv(""));
	show("unsetenv name with =", unsetenv("A=y"));
	show("putenv OWN", putenv(own));
	own[4] = 'F';
	value("OWN");
	show("putenv no =", putenv(const_cast<char *>("C")));
	show("putenv replace B", putenv(const_cast<char *>("B=two")));
	value("B");
	show("clearenv", clearenv());
	value("A");
	show("setenv after clearenv", setenv("Z", "26", 1));
	value("Z");
	line::flush();
	return 0;
}
