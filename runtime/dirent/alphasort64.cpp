// SPDX-License-Identifier: MIT
#include "scan.hpp"

// As alphasort, of struct dirent64.
int __alphasort64(const dirent64 **a, const dirent64 **b)
{
	return scan_names((*a)->d_name, (*b)->d_name);
}

CONSOLE_ALIAS(__alphasort64, alphasort64, int)(const dirent64 **, const dirent64 **);
