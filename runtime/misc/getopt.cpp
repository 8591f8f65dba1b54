// SPDX-License-Identifier: MIT
#include "getopt.hpp"

extern "C" int getopt(int argc, char *const *argv, const char *optstring)
{
	return __console_getopt(argc, const_cast<char **>(argv), optstring, nullptr, nullptr, false, false);
}

// What <unistd.h> calls getopt under strict POSIX: no permutation.
extern "C" int __posix_getopt(int argc, char *const *argv, const char *optstring)
{
	return __console_getopt(argc, const_cast<char **>(argv), optstring, nullptr, nullptr, false, true);
}
