// SPDX-License-Identifier: MIT
#include "scan.hpp"

// scandir's order by name, as strcoll's in the C locale.
int __alphasort(const dirent **a, const dirent **b)
{
	return scan_names((*a)->d_name, (*b)->d_name);
}

CONSOLE_ALIAS(__alphasort, alphasort, int)(const dirent **, const dirent **);
