// SPDX-License-Identifier: MIT
#include "scan.hpp"

// The entries of path that filter keeps, in order by cmp, into *list: their
// count, or -1.
int __scandir(const char *path, dirent ***list, int (*filter)(const dirent *),
	      int (*cmp)(const dirent **, const dirent **))
{
	return scan<dirent>(path, list, filter, cmp, __readdir);
}

CONSOLE_ALIAS(__scandir, scandir, int)(const char *, dirent ***, int (*)(const dirent *),
					int (*)(const dirent **, const dirent **));
