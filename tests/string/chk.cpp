// SPDX-License-Identifier: MIT
// The fortified string copies into an 8-byte destination: "NAME fit" copies
// what just fits and prints the result; "NAME over" goes one byte past and
// must end the process.
#include "../line.hpp"

using size_t = decltype(sizeof 0);

extern "C" {
char *__strcpy_chk(char *, const char *, size_t);
char *__stpcpy_chk(char *, const char *, size_t);
char *__strncpy_chk(char *, const char *, size_t, size_t);
char *__stpncpy_chk(char *, const char *, size_t, size_t);
char *__strcat_chk(char *, const char *, size_t);
char *__strncat_chk(char *, const char *, size_t, size_t);
void *__mempcpy_chk(void *, const void *, size_t, size_t);
}

using line::is;

int main(int argc, char **argv)
{
	if (argc < 3)
		return 2;
	bool over = is(argv[2], "over");
	char d[8] = "ab";
	const char *fits = "1234567", *longer = "12345678";
	const char *s = over ? longer : fits;
	const char *what = argv[1];
	char *r = nullptr;
	if (is(what, "strcpy"))
		r = __strcpy_chk(d, s, sizeof d);
	else if (is(what, "stpcpy"))
		r = __stpcpy_chk(d, s, sizeof d) - 7;
	else if (is(what, "strncpy"))
		r = __strncpy_chk(d, "xy", over ? 9 : 8, sizeof d);
	else if (is(what, "stpncpy"))
		r = __stpncpy_chk(d, "xy", over ? 9 : 8, sizeof d) - 2;
	else if (is(what, "strcat"))
		r = __strcat_chk(d, over ? "cdefgh" : "cdefg", sizeof d);
	else if (is(what, "strncat"))
		r = __strncat_chk(d, "cdefghij", over ? 6 : 5, sizeof d);
	else if (is(what, "mempcpy"))
		r = static_cast<char *>(__mempcpy_chk(d, fits, over ? 9 : 8, sizeof d)) - 8;
	else
		return 2;
	line::put(r);
	line::put("\n");
	line::flush();
	return 0;
}
