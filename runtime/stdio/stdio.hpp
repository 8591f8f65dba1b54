// SPDX-License-Identifier: MIT
// The stdio that libstdc++'s verbose terminate handler and its demangler
// call: unbuffered, a stream is its descriptor.
#pragma once

using size_t = decltype(sizeof 0);

extern "C" {
struct FILE {
	int fd;
};

// All n bytes of p to fd, over as many writes as it takes: 0, or -1.
int __console_put(int fd, const void *p, size_t n);
size_t strlen(const char *);
}
