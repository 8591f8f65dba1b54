// SPDX-License-Identifier: MIT
// A compiler launcher for ./check: most of a small compile's time is the
// start-up of a dynamically linked clang, whose libraries take some 600,000
// relocations each run. A server, started on the first compile, loads and
// relocates the compiler once, and forks a copy of itself for each compile
// before the compiler's main runs; the launcher hands it the compile's
// arguments, environment, directory and standard streams, and takes back
// its status. Where anything fails, the compiler runs as usual.
//   forkcc COMPILER ARGS...  (FORKCC: a directory for the servers' sockets)
// Built twice: as the launcher, and with -DSERVER as the server's preload,
// beside it with .so added to its name.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

enum { request_max = 1 << 20 };

#ifndef SERVER

// The socket of the server for one compiler binary, by its real path.
static int address(struct sockaddr_un *a, const char *dir, const char *exe)
{
	unsigned long h = 5381;
	for (const char *p = exe; *p; p++)
		h = h * 33 + (unsigned char)*p;
	memset(a, 0, sizeof *a);
	a->sun_family = AF_UNIX;
	return snprintf(a->sun_path, sizeof a->sun_path, "%s/%lx", dir, h) < (int)sizeof a->sun_path;
}

// The request: directory, umask, argument count, arguments, environment,
// each string ending in a zero byte.
static size_t put(char *buf, size_t n, const char *s)
{
	size_t l = strlen(s) + 1;
	if (n + l > request_max)
		return request_max + 1;
	memcpy(buf + n, s, l);
	return n + l;
}

static int ask(int fd, char **argv, char *exe)
{
	static char buf[request_max + 1];
	char cwd[PATH_MAX], num[32];
	if (!getcwd(cwd, sizeof cwd))
		return -1;
	mode_t m = umask(0);
	umask(m);
	size_t n = put(buf, 0, cwd);
	snprintf(num, sizeof num, "%o", (unsigned)m);
	n = put(buf, n, num);
	int argc = 0;
	while (argv[argc])
		argc++;
	snprintf(num, sizeof num, "%d", argc);
	n = put(buf, n, num);
	n = put(buf, n, exe);
	for (int i = 0; argv[i]; i++)
		n = i ? put(buf, n, argv[i]) : n;
	extern char **environ;
	for (char **e = environ; *e; e++)
		n = put(buf, n, *e);
	if (n > request_max)
		return -1;
	int fds[3] = {0, 1, 2};
	char control[CMSG_SPACE(sizeof fds)];
	struct iovec v = {buf, n};
	struct msghdr msg = {.msg_iov = &v, .msg_iovlen = 1, .msg_control = control,
		.msg_controllen = sizeof control};
	struct cmsghdr *c = CMSG_FIRSTHDR(&msg);
	c->cmsg_level = SOL_SOCKET;
	c->cmsg_type = SCM_RIGHTS;
	c->cmsg_len = CMSG_LEN(sizeof fds);
	memcpy(CMSG_DATA(c), fds, sizeof fds);
	if (sendmsg(fd, &msg, 0) != (ssize_t)n)
		return -1;
	int status;
	if (read(fd, &status, sizeof status) != sizeof status)
		return -1;
	return status;
}

// No server yet: start one, detached, for the compiles after this one.
static void start(const char *exe, const char *path, const char *preload)
{
	pid_t pid = fork();
	if (pid) {
		waitpid(pid, 0, 0);
		return;
	}
	setsid();
	if (fork())
		_exit(0);
	int null = open("/dev/null", O_RDWR);
	dup2(null, 0), dup2(null, 1), dup2(null, 2);
	setenv("LD_PRELOAD", preload, 1);
	setenv("LD_BIND_NOW", "1", 1);	// each compile binds nothing of its own
	setenv("FORKCC_SERVE", path, 1);
	execl(exe, exe, (char *)0);
	_exit(127);
}

int main(int argc, char **argv)
{
	if (argc < 2)
		return fprintf(stderr, "usage: forkcc COMPILER ARGS...\n"), 2;
	const char *dir = getenv("FORKCC");
	char exe[PATH_MAX], self[PATH_MAX], preload[PATH_MAX + 16];
	struct sockaddr_un a;
	ssize_t l = readlink("/proc/self/exe", self, sizeof self - 1);
	// clang alone: gcc's driver is small, and runs its compiler apart anyway.
	const char *base;
	if (dir && l > 0 && realpath(argv[1], exe) && (base = strrchr(exe, '/')) &&
		!strncmp(base + 1, "clang", 5) && address(&a, dir, exe)) {
		self[l] = 0;
		snprintf(preload, sizeof preload, "%s.so", self);
		int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
		if (fd >= 0 && connect(fd, (struct sockaddr *)&a, sizeof a) == 0) {
			int status = ask(fd, argv + 1, argv[1]);
			if (status >= 0) {
				if (WIFSIGNALED(status)) {
					signal(WTERMSIG(status), SIG_DFL);
					raise(WTERMSIG(status));
				}
				return WEXITSTATUS(status);
			}
		} else if (access(preload, R_OK) == 0) {
			start(exe, a.sun_path, preload);
		}
	}
	execvp(argv[1], argv + 1);
	fprintf(stderr, "forkcc: %s: %s\n", argv[1], strerror(errno));
	return 127;
}

#else

typedef int start_main(int (*)(int, char **, char **), int, char **, void (*)(void),
	void (*)(void), void (*)(void), void *);

// A compile: the request's streams, directory, umask, arguments and
// environment, then the compiler's own start, in a process of its own whose
// status goes back to the launcher.
static start_main *real;
static int (*main_)(int, char **, char **);
static void (*init_)(void), (*fini_)(void), (*rtld_fini_)(void);
static void *stack_end_;

static void serve(int fd)
{
	signal(SIGCHLD, SIG_DFL);
	static char buf[request_max + 1];
	int fds[3];
	char control[CMSG_SPACE(sizeof fds)];
	struct iovec v = {buf, request_max};
	struct msghdr msg = {.msg_iov = &v, .msg_iovlen = 1, .msg_control = control,
		.msg_controllen = sizeof control};
	ssize_t n = recvmsg(fd, &msg, MSG_CMSG_CLOEXEC);
	struct cmsghdr *c = CMSG_FIRSTHDR(&msg);
	if (n <= 0 || !c || c->cmsg_type != SCM_RIGHTS || c->cmsg_len != CMSG_LEN(sizeof fds))
		_exit(1);
	memcpy(fds, CMSG_DATA(c), sizeof fds);
	buf[n] = 0;
	char *s[65536], *end = buf + n;
	int k = 0;
	for (char *p = buf; p < end && k < 65535; p += strlen(p) + 1)
		s[k++] = p;
	s[k] = 0;
	if (k < 4)
		_exit(1);
	int argc = atoi(s[2]);
	if (argc < 1 || argc > k - 3)
		_exit(1);
	// argv, then the environment after its null, where the start-up looks.
	char **argv = s + 3;
	memmove(argv + argc + 1, argv + argc, (size_t)(k - 3 - argc + 1) * sizeof *argv);
	argv[argc] = 0;
	pid_t pid = fork();
	if (pid == 0) {
		close(fd);
		if (dup2(fds[0], 0) < 0 || dup2(fds[1], 1) < 0 || dup2(fds[2], 2) < 0 || chdir(s[0]))
			_exit(127);
		umask((mode_t)strtoul(s[1], 0, 8));
		extern char **environ;
		environ = argv + argc + 1;
		_exit(real(main_, argc, argv, init_, fini_, rtld_fini_, stack_end_));
	}
	int status = 255 << 8;
	while (pid > 0 && waitpid(pid, &status, 0) < 0 && errno == EINTR)
		;
	if (write(fd, &status, sizeof status) != sizeof status)
		_exit(1);
	_exit(0);
}

// Bound, or another server is: then this one is not needed.
static int listening(const char *path)
{
	struct sockaddr_un a = {.sun_family = AF_UNIX};
	if (strlen(path) >= sizeof a.sun_path)
		return -1;
	strcpy(a.sun_path, path);
	int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
	if (fd < 0)
		return -1;
	if (bind(fd, (struct sockaddr *)&a, sizeof a) < 0) {
		if (errno != EADDRINUSE || connect(fd, (struct sockaddr *)&a, sizeof a) == 0)
			return close(fd), -1;
		unlink(path);
		if (bind(fd, (struct sockaddr *)&a, sizeof a) < 0)
			return close(fd), -1;
	}
	return listen(fd, 128) < 0 ? close(fd), -1 : fd;
}

int __libc_start_main(int (*main)(int, char **, char **), int argc, char **argv, void (*init)(void),
	void (*fini)(void), void (*rtld_fini)(void), void *stack_end)
{
	real = (start_main *)dlsym(RTLD_NEXT, "__libc_start_main");
	main_ = main, init_ = init, fini_ = fini, rtld_fini_ = rtld_fini, stack_end_ = stack_end;
	char *path = getenv("FORKCC_SERVE");
	int fd = path ? listening(path) : -1;
	if (fd < 0)
		return real(main, argc, argv, init, fini, rtld_fini, stack_end);
	signal(SIGCHLD, SIG_IGN);
	// Gone after a minute with no compile.
	for (struct pollfd p = {fd, POLLIN, 0}; poll(&p, 1, 60000) > 0;) {
		int c = accept4(fd, 0, 0, SOCK_CLOEXEC);
		if (c < 0)
			continue;
		if (fork() == 0) {
			close(fd);
			serve(c);
		}
		close(c);
	}
	unlink(path);
	_exit(0);
}

#endif
