// SPDX-License-Identifier: MIT
#include "getopt.hpp"

// Scans with long_only set: "-name" is tried as a long option first, then as short ones.
extern "C" int getopt_long_only(int argc, char *const *argv, const char *optstring, const option *longopts,
				int *longind)
{
	return __console_getopt(argc, const_cast<char **>(argv), optstring, longopts, longind, true, false);
}
