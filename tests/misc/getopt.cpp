// SPDX-License-Identifier: MIT
// getopt, getopt_long and getopt_long_only over the arguments after the
// first two: "getopt MODE OPTSTRING ARGS...", MODE s, l or o (or p, for
// __posix_getopt); each result a line, then the arguments as permuted. The
// scan's argv[0] is "prog", for the messages.
#include "../line.hpp"

extern "C" {
struct option {
	const char *name;
	int has_arg;
	int *flag;
	int val;
};
extern char *optarg;
extern int optind, opterr, optopt;
int getopt(int, char *const *, const char *);
int getopt_long(int, char *const *, const char *, const option *, int *);
int getopt_long_only(int, char *const *, const char *, const option *, int *);
int __posix_getopt(int, char *const *, const char *);
}

namespace {

int flag;

const option longs[] = {
	{"verbose", 0, nullptr, 'v'}, {"value", 1, nullptr, 'V'}, {"verify", 2, nullptr, 'y'},
	{"flag", 0, &flag, 7},	      {"file", 1, nullptr, 'f'},  {"files", 1, nullptr, 'f'},
	{"all", 0, nullptr, 'a'},     {"alpha", 0, nullptr, 'a'}, {"x", 0, nullptr, 'X'},
	{nullptr, 0, nullptr, 0},
};

void show(int c)
{
	using line::put;
	if (c >= 32 && c < 127) {
		const char s[2] = {static_cast<char>(c), 0};
		put(s);
	} else {
		line::num(c);
	}
}

} // namespace

int main(int argc, char **argv)
{
	if (argc < 3)
		return 2;
	char mode = argv[1][0];
	const char *opts = argv[2][0] == '_' ? "" : argv[2];
	argv[2] = const_cast<char *>("prog");
	char **args = argv + 2;
	int n = argc - 2;
	for (;;) {
		int index = -1;
		int c = mode == 's'   ? getopt(n, args, opts)
			: mode == 'p' ? __posix_getopt(n, args, opts)
			: mode == 'l' ? getopt_long(n, args, opts, longs, &index)
				      : getopt_long_only(n, args, opts, longs, &index);
		if (c == -1)
			break;
		show(c);
		line::put(" optarg=");
		line::put(optarg ? optarg : "(null)");
		line::put(" optind=");
		line::num(optind);
		line::put(" optopt=");
		show(optopt);
		line::put(" index=");
		line::num(index);
		line::put(" flag=");
		line::num(flag);
		line::put("\n");
	}
	line::put("optind=");
	line::num(optind);
	line::put(":");
	for (int i = 1; i < n; ++i) {
		line::put(" ");
		line::put(args[i]);
	}
	line::put("\n");
	line::flush();
	return 0;
}
