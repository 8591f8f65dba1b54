// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// "s: " (where s is neither null nor empty), errno's message and a line
// feed onto stderr, in one write where it is unbuffered.
void perror(const char *s)
{
	const char *m = strerror(*__errno_location());
	char line[1024];
	size_t n = 0;
	auto add = [&](const char *p) {
		for (; *p; ++p) {
			if (n == sizeof line) {
				__console_put(stderr, line, n);
				n = 0;
			}
			line[n++] = *p;
		}
	};
	if (s && *s) {
		add(s);
		add(": ");
	}
	add(m);
	add("\n");
	__console_put(stderr, line, n);
}
