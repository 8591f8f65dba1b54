// SPDX-License-Identifier: MIT
#include "scan.hpp"

// As scandir, of struct dirent64.
int __scandir64(const char *path, dirent64 ***list, int (*filter)(const dirent64 *),
		int (*cmp)(const dirent64 **, const dirent64 **))
{
	// __readdir64 gives entries inside the stream's own buffer, so scan copies each; the caller
	// frees the copies and the list, and -1 leaves *list untouched.
	return scan<dirent64>(path, list, filter, cmp, __readdir64);
}

CONSOLE_ALIAS(__scandir64, scandir64, int)(const char *, dirent64 ***, int (*)(const dirent64 *),
					    int (*)(const dirent64 **, const dirent64 **));
