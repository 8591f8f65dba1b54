// SPDX-License-Identifier: MIT
// The streams from outside: streams CASE runs one case; what each writes,
// its status and the system calls it makes are in streams.txt and
// calls.txt. Files are made in the current directory, named for the case.
#include "decl.hpp"

namespace {

int &err()
{
	return *__errno_location();
}

// A number onto stdout, and a space.
void num(long long v)
{
	char d[24], *p = d + sizeof d;
	*--p = 0;
	*--p = ' ';
	unsigned long long u = v < 0 ? 0 - static_cast<unsigned long long>(v) : v;
	do
		*--p = static_cast<char>('0' + u % 10);
	while (u /= 10);
	if (v < 0)
		*--p = '-';
	fputs(p, stdout);
}

// A new file named path holding text, for reading.
FILE *with(const char *path, const char *text)
{
	FILE *f = fopen(path, "w");
	fputs(text, f);
	fclose(f);
	return fopen(path, "r");
}

int buffered()
{
	puts("one");
	fputs("two\n", stdout);
	putchar('3');
	fwrite("\n", 1, 1, stdout);
	return 0;
}

int exits()
{
	puts("a");
	exit(3);
}

int quits()
{
	puts("lost");
	_exit(4);
}

int unbuffered()
{
	fputs("e1", stderr);
	fputc('x', stderr);
	fwrite("ab\n", 1, 3, stderr);
	return 0;
}

int interleaved()
{
	puts("out");
	fputs("err\n", stderr);
	return 0;
}

// Each write error reported where C says: the call's result, the stream's
// error flag and errno.
int full()
{
	FILE *f = fopen("/dev/full", "w");
	num(fputs("x", f));
	num(ferror(f));
	num(fflush(f));
	num(ferror(f));
	num(err());
	clearerr(f);
	num(fputc('y', f));
	num(fclose(f) == -1 ? err() : 0);
	puts("");
	return 0;
}

int closed()
{
	fputs("never seen", stdout);
	close(1);
	int r = fflush(stdout);
	int e = err();
	int fe = ferror(stdout);
	fputs(r == -1 && fe && e == 9 ? "EBADF\n" : "wrong\n", stderr);
	return 0;
}

int pushback()
{
	FILE *f = with("stdio-pushback.tmp", "hello\n");
	char line[16];
	num(ungetc('>', f));		// before any read
	num(getc(f));
	num(getc(f));
	num(ungetc('X', f));
	num(ftell(f));
	fgets(line, sizeof line, f);
	fputs(line, stdout);
	num(getc(f));
	num(feof(f));
	num(ungetc('Z', f));
	num(feof(f));
	num(getc(f));
	num(getc(f));
	puts("");
	fclose(f);
	remove("stdio-pushback.tmp");
	return 0;
}

// A line longer than any buffer, in pieces and whole.
int long_line()
{
	FILE *f = fopen("stdio-long.tmp", "w+");
	for (int i = 0; i < 10000; ++i)
		putc('a' + i % 26, f);
	fputs("\nend\n", f);
	rewind(f);
	static char line[20000];
	int pieces = 0;
	size_t total = 0;
	while (fgets(line, 100, f)) {
		size_t n = 0;
		while (line[n])
			++n;
		total += n;
		++pieces;
		if (line[n - 1] == '\n')
			break;
	}
	num(pieces);
	num(static_cast<long long>(total));
	rewind(f);
	char *r = fgets(line, sizeof line, f);
	num(r == line && line[9999] == 'a' + 9999 % 26 && line[10000] == '\n' && !line[10001]);
	fgets(line, sizeof line, f);
	fputs(line, stdout);
	num(fgets(line, sizeof line, f) == nullptr);
	num(feof(f));
	puts("");
	fclose(f);
	remove("stdio-long.tmp");
	return 0;
}

// A file written, moved about in and read back, past a buffer's worth.
int seeks()
{
	FILE *f = fopen("stdio-seek.tmp", "w+");
	static char a[10000], b[10000];
	for (int i = 0; i < 10000; ++i)
		a[i] = static_cast<char>(i * 7);
	num(static_cast<long long>(fwrite(a, 100, 100, f)));
	num(ftell(f));
	num(fseek(f, 0, 0));
	num(static_cast<long long>(fread(b, 1, 100, f)));
	num(ftell(f));
	num(fseek(f, -50, 1));
	num(ftell(f));
	num(static_cast<long long>(fread(b + 50, 1, 9950, f)));
	bool same = true;
	for (int i = 0; i < 10000; ++i)
		same = same && a[i] == b[i];
	num(same);
	num(static_cast<long long>(fread(b, 1, 1, f)));
	num(feof(f));
	num(fseeko64(f, 5000, 0));
	num(feof(f));
	num(getc(f) == static_cast<unsigned char>(a[5000]));
	fputc('!', f);
	num(ftello64(f));
	num(fseek(f, 0, 2));
	num(ftell(f));
	num(fseek(f, 5001, 0));
	num(getc(f));
	num(fclose(f));
	num(remove("stdio-seek.tmp"));
	num(fopen("stdio-seek.tmp", "r") == nullptr ? err() : 0);
	puts("");
	return 0;
}

int modes()
{
	num(fopen("stdio-modes.tmp", "z") == nullptr ? err() : 0);
	FILE *f = fopen("stdio-modes.tmp", "w");
	fputs("1", f);
	fclose(f);
	num(fopen("stdio-modes.tmp", "wx") == nullptr ? err() : 0);
	f = fopen("stdio-modes.tmp", "a");
	fputs("2", f);
	fclose(f);
	f = fopen("stdio-modes.tmp", "r+");
	num(fputc('3', f));
	fclose(f);
	f = fopen("stdio-modes.tmp", "r");
	char s[8];
	fputs(fgets(s, sizeof s, f), stdout);
	num(fputc('x', f));
	num(ferror(f));
	num(err());
	fclose(f);
	f = fopen("stdio-modes.tmp", "a+");
	fputs("4", f);
	rewind(f);
	fputs(fgets(s, sizeof s, f), stdout);
	fclose(f);
	num(rename("stdio-modes.tmp", "stdio-modes2.tmp"));
	num(remove("stdio-modes.tmp") == -1 ? err() : 0);
	num(remove("stdio-modes2.tmp"));
	puts("");
	return 0;
}

// Output left in streams that exit writes; the next case shows it.
int leave()
{
	FILE *f = fopen("stdio-left.tmp", "w");
	FILE *g = tmpfile();
	fputs("left ", f);
	fputs("unseen", g);
	fputs("behind\n", f);
	return 0;
}

int left()
{
	FILE *f = fopen("stdio-left.tmp", "r");
	char s[32];
	fputs(f ? fgets(s, sizeof s, f) : "none\n", stdout);
	remove("stdio-left.tmp");
	return 0;
}

int setvbufs()
{
	static char small[16];
	setvbuf(stdout, small, 0, sizeof small);
	fputs("0123456789abcdefghijklmnopqrstuvwxyz\n", stdout);
	fflush(stdout);
	setvbuf(stdout, nullptr, 1, 0);
	fputs("line\npart", stdout);
	fputs("ial\n", stdout);
	setbuf(stdout, nullptr);
	fputs("raw", stdout);
	putchar('\n');
	return 0;
}

int errors()
{
	const char *prefixes[] = {"x", nullptr, ""};
	for (const char *p : prefixes) {
		err() = 0;
		perror(p);
	}
	return 0;
}

// A prompt with no line feed, then a read: on a terminal, the prompt is
// out before the read.
int prompt()
{
	fputs("name? ", stdout);
	int c = getchar();
	puts(c == -1 ? "eof" : "read");
	return 0;
}

int reopen()
{
	FILE *f = freopen("stdio-reopen.tmp", "w", stdout);
	num(f == stdout);
	num(fileno(stdout));
	puts("");
	fclose(stdout);
	f = fopen("stdio-reopen.tmp", "r");
	char s[32];
	fputs(fgets(s, sizeof s, f), stderr);
	fclose(f);
	remove("stdio-reopen.tmp");
	return 0;
}

// A buffer's worth at a time.
int many()
{
	for (int i = 0; i < 1000; ++i)
		puts("0123456789");
	return 0;
}

struct test {
	const char *name;
	int (*run)();
};

const test tests[] = {
	{"buffered", buffered}, {"exit", exits}, {"_exit", quits},
	{"unbuffered", unbuffered}, {"interleaved", interleaved}, {"full", full},
	{"closed", closed}, {"pushback", pushback}, {"long-line", long_line},
	{"seek", seeks}, {"modes", modes}, {"leave", leave}, {"left", left},
	{"setvbuf", setvbufs}, {"perror", errors}, {"prompt", prompt},
	{"reopen", reopen}, {"many", many},
};

} // namespace

int main(int argc, char **argv)
{
	for (const test &t : tests)
		if (argc > 1 && !strcmp(argv[1], t.name))
			return t.run();
	fputs("streams: no such case\n", stderr);
	return 2;
}
