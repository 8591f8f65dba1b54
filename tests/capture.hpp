// SPDX-License-Identifier: MIT
// Puts fd 1 or fd 0 of the test process on something that shows the
// routines' system calls one by one.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The writes f makes to fd 1, one string each, zero-length ones included:
// fd 1 is a SOCK_SEQPACKET socket for the call, so every write is one record.
std::vector<std::string> writes(const std::function<void()> &f);

// fd 0 is a pipe holding input for as long as this lives, closed (nullptr),
// or the file at path, opened with flags.
class Stdin {
public:
	explicit Stdin(const std::string &input);
	Stdin(std::nullptr_t);
	Stdin(const char *path, int flags);
	~Stdin();
	std::string rest();	// what is still unread in the pipe
private:
	int saved_ = -1;
};
