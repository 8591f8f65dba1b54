// SPDX-License-Identifier: MIT
// What getopt and its long forms share: glibc's scan.
#pragma once

extern "C" {
struct option {
	const char *name;
	int has_arg;
	int *flag;
	int val;
};

extern char *optarg;
extern int optind, opterr, optopt;

// glibc's getopt on the globals above: long options where longopts is
// given, "-name" as one where long_only, the order POSIX asks for where
// posix (else as the option string or POSIXLY_CORRECT say).
int __console_getopt(int argc, char **argv, const char *optstring, const option *longopts, int *longind,
		     bool long_only, bool posix);
}
