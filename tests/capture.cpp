// SPDX-License-Identifier: MIT
#include "capture.hpp"

#include <cstdio>
#include <stdexcept>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Run with fd 0 or 1 closed, pipe() would hand out that very number and the
// swaps below would go wrong: keep all three standard descriptors taken.
[[maybe_unused]] const bool std_fds_taken = [] {
	for (int fd = 0; fd < 3; ++fd)
		if (fcntl(fd, F_GETFD) < 0)
			open("/dev/null", O_RDWR);
	return true;
}();

void check(bool ok, const char *what)
{
	if (!ok)
		throw std::runtime_error(what);
}

// One record, or false at end of stream. An empty record still carries the
// sender's credentials (SO_PASSCRED); the end of stream carries nothing.
bool record(int fd, std::string &out)
{
	char buf[4096];
	alignas(cmsghdr) char ctl[CMSG_SPACE(sizeof(ucred))];
	iovec iov{buf, sizeof buf};
	msghdr m{};
	m.msg_iov = &iov;
	m.msg_iovlen = 1;
	m.msg_control = ctl;
	m.msg_controllen = sizeof ctl;
	ssize_t n = recvmsg(fd, &m, 0);
	check(n >= 0 && !(m.msg_flags & MSG_TRUNC), "recvmsg");
	if (n == 0 && !CMSG_FIRSTHDR(&m))
		return false;
	out.assign(buf, n);
	return true;
}

} // namespace

std::vector<std::string> writes(const std::function<void()> &f)
{
	int sv[2], on = 1;
	check(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sv) == 0, "socketpair");
	check(setsockopt(sv[0], SOL_SOCKET, SO_PASSCRED, &on, sizeof on) == 0, "SO_PASSCRED");
	std::fflush(stdout);
	int saved = dup(1);
	dup2(sv[1], 1);
	close(sv[1]);
	f();
	dup2(saved, 1);	// the last writer goes, so the reader sees the end
	close(saved);
	std::vector<std::string> out;
	for (std::string r; record(sv[0], r);)
		out.push_back(r);
	close(sv[0]);
	return out;
}

Stdin::Stdin(const std::string &input) : saved_(dup(0))
{
	int p[2];
	check(pipe(p) == 0, "pipe");
	check(write(p[1], input.data(), input.size()) == ssize_t(input.size()), "write");
	close(p[1]);
	dup2(p[0], 0);
	close(p[0]);
}

Stdin::Stdin(std::nullptr_t) : saved_(dup(0))
{
	close(0);
}

Stdin::Stdin(const char *path, int flags) : saved_(dup(0))
{
	int fd = open(path, flags);
	check(fd >= 0, path);
	dup2(fd, 0);
	close(fd);
}

Stdin::~Stdin()
{
	dup2(saved_, 0);
	close(saved_);
}

std::string Stdin::rest()
{
	std::string s;
	char buf[256];
	for (ssize_t n; (n = read(0, buf, sizeof buf)) > 0;)
		s.append(buf, n);
	return s;
}
