// SPDX-License-Identifier: MIT
// The file calls against a scratch folder that fd.sh lays out and runs this
// in: f (5 bytes, "abcde", its times set), h (a hard link to f), l (a
// symbolic link to f, its access time ahead, so that following it does not
// move it), d (empty) and e (holding x). One line a case, its
// result, and where it failed errno by name. Run with "layout", the status
// of each kind of file, every field of struct stat and struct stat64, for
// the same source built against glibc to print the same. Built with
// FD_NO_WIDE_SEEK, where the emulator cuts a 64-bit argument to 32 bits
// (qemu's n32), the cases past 4 GiB say "skipped".
#include <console/console.hpp>

#include "decl.hpp"

namespace {

void out(const char *s)
{
	console::sprint(s);
}

void num(long long v)
{
	char b[24], *p = b + sizeof b;
	unsigned long long u = v < 0 ? 0 - static_cast<unsigned long long>(v) : v;
	*--p = 0;
	do
		*--p = static_cast<char>('0' + u % 10);
	while (u /= 10);
	if (v < 0)
		*--p = '-';
	out(p);
}

const struct {
	int code;
	const char *name;
} errors[] = {
	{ENOENT, "ENOENT"}, {EBADF, "EBADF"}, {EEXIST, "EEXIST"}, {ENOTDIR, "ENOTDIR"},
	{EISDIR, "EISDIR"}, {EINVAL, "EINVAL"}, {ENOTTY, "ENOTTY"}, {ESPIPE, "ESPIPE"},
	{ERANGE, "ERANGE"}, {EOVERFLOW, "EOVERFLOW"}, {ENOTEMPTY, "ENOTEMPTY"},
};

void error_name(int e)
{
	for (const auto &x : errors)
		if (x.code == e)
			return out(x.name);
	out("errno ");
	num(e);
}

bool same(const char *a, const char *b, size_t n)
{
	for (size_t i = 0; i < n; ++i)
		if (a[i] != b[i])
			return false;
	return true;
}

bool is(const char *a, const char *b)
{
	size_t n = console::slen(a);
	return n == console::slen(b) && same(a, b, n);
}

// A 32-bit off_t takes no 5 GiB offset; a 64-bit one does.
constexpr bool wide = sizeof(off_t) == 8;
constexpr long long big = 5LL << 30;

int fd = -1, dir = -1, ends[2] = {-1, -1};
char buf[256];
const char *cwd;
stat_buf st;
stat64_buf st64;

long long mode(unsigned m)
{
	return (m & S_IFMT) == S_IFREG ? 1000 + (m & 07777)
	     : (m & S_IFMT) == S_IFDIR ? 2000 + (m & 07777)
	     : (m & S_IFMT) == S_IFLNK ? 3000
	     : (m & S_IFMT) == S_IFIFO ? 4000
	     : (m & S_IFMT) == S_IFCHR ? 5000 : m;
}

// size, nlink and the kind: 1000 + permissions a file's, 2000 + a
// folder's, 3000 a link's, 4000 a pipe's. A folder's size and links are
// its file system's own.
long long file(int r, const stat_buf &s)
{
	return r < 0 ? r
	     : static_cast<long long>(s.st_size) * 1000000 + static_cast<long long>(s.st_nlink) * 10000 +
		       mode(s.st_mode);
}

struct test {
	const char *name;
	long long (*run)();
	bool wide_seek = false;	// moves past 4 GiB
};

const test cases[] = {
	{"open create", [] { return static_cast<long long>((fd = open("n", O_WRONLY | O_CREAT, 0640)) >= 3); }},
	{"write", [] { return static_cast<long long>(write(fd, "hello, world\n", 13)); }},
	{"lseek cur", [] { return static_cast<long long>(lseek(fd, 0, SEEK_CUR)); }},
	{"read write-only", [] { return static_cast<long long>(read(fd, buf, 1)); }},
	{"close", [] { return static_cast<long long>(close(fd)); }},
	{"close again", [] { return static_cast<long long>(close(fd)); }},
	{"read closed", [] { return static_cast<long long>(read(fd, buf, 1)); }},
	{"write -1", [] { return static_cast<long long>(write(-1, "x", 1)); }},
	{"open read", [] { return static_cast<long long>((fd = open("n", O_RDONLY)) >= 3); }},
	{"read all", [] { return static_cast<long long>(read(fd, buf, sizeof buf)); }},
	{"read bytes", [] { return static_cast<long long>(same(buf, "hello, world\n", 13)); }},
	{"read at end", [] { return static_cast<long long>(read(fd, buf, sizeof buf)); }},
	{"lseek set", [] { return static_cast<long long>(lseek(fd, 7, SEEK_SET)); }},
	{"read after seek", [] { return read(fd, buf, 5) == 5 && same(buf, "world", 5) ? 5LL : -2LL; }},
	{"lseek end", [] { return static_cast<long long>(lseek(fd, -1, SEEK_END)); }},
	{"lseek before 0", [] { return static_cast<long long>(lseek(fd, -20, SEEK_CUR)); }},
	{"lseek whence 9", [] { return static_cast<long long>(lseek(fd, 0, 9)); }},
	{"stat new mode", [] { return file(stat("n", &st), st); }},
	{"fstat", [] { return file(fstat(fd, &st), st); }},
	{"fstat -1", [] { return file(fstat(-1, &st), st); }},
	{"close read", [] { return static_cast<long long>(close(fd)); }},
	{"open missing", [] { return static_cast<long long>(open("missing", O_RDONLY)); }},
	{"open in a file", [] { return static_cast<long long>(open("f/x", O_RDONLY)); }},
	{"times", [] {
		 stat("f", &st);
		 return st.st_atim.tv_sec == 1234567890 && st.st_atim.tv_nsec == 123456789 &&
			st.st_mtim.tv_sec == 987654321 && st.st_mtim.tv_nsec == 250000000 &&
			st.st_ctim.tv_sec > 1500000000 ? 1LL : static_cast<long long>(st.st_mtim.tv_sec);
	 }},
	{"times64", [] {
		 stat64("f", &st64);
		 return st64.st_atim.tv_sec == 1234567890 && st64.st_atim.tv_nsec == 123456789 &&
			st64.st_mtim.tv_sec == 987654321 && st64.st_mtim.tv_nsec == 250000000 ? 1LL
			: static_cast<long long>(st64.st_mtim.tv_sec);
	 }},
	{"open folder to write", [] { return static_cast<long long>(open("d", O_WRONLY)); }},
	{"open folder", [] { return static_cast<long long>((dir = open("d", O_RDONLY)) >= 3); }},
	{"read folder", [] { return static_cast<long long>(read(dir, buf, 1)); }},
	{"openat", [] { return static_cast<long long>((fd = openat(AT_FDCWD, "f", O_RDONLY)) >= 3); }},
	{"openat read", [] { return read(fd, buf, 8) == 5 && same(buf, "abcde", 5) ? 5LL : -2LL; }},
	{"openat relative", [] { return static_cast<long long>(openat(dir, "f", O_RDONLY)); }},
	{"stat file", [] { return file(stat("f", &st), st); }},
	{"stat link", [] { return file(stat("l", &st), st); }},
	{"lstat link", [] { return file(lstat("l", &st), st); }},
	{"stat folder", [] { return file(stat("d", &st), st) % 10000; }},
	{"fstatat", [] { return file(fstatat(AT_FDCWD, "h", &st, 0), st); }},
	{"fstatat nofollow", [] { return file(fstatat(AT_FDCWD, "l", &st, AT_SYMLINK_NOFOLLOW), st); }},
	{"stat missing", [] { return file(stat("missing", &st), st); }},
	{"stat in a file", [] { return file(stat("f/x", &st), st); }},
	{"stat64 file", [] { return stat64("f", &st64) < 0 ? -1 : static_cast<long long>(st64.st_size) * 100 + static_cast<long long>(st64.st_nlink); }},
	{"lstat64 link", [] { return lstat64("l", &st64) < 0 ? -1 : mode(st64.st_mode); }},
	{"fstat64", [] { return fstat64(fd, &st64) < 0 ? -1LL : static_cast<long long>(st64.st_size); }},
	{"fstatat64", [] { return fstatat64(dir, "..", &st64, 0) < 0 ? -1 : mode(st64.st_mode) / 1000; }},
	{"close openat", [] { return static_cast<long long>(close(fd)); }},
	{"open64 sparse", [] { return static_cast<long long>((fd = open64("big", O_RDWR | O_CREAT, 0600)) >= 3); }},
	{"lseek64 past 4 GiB", [] { return static_cast<long long>(lseek64(fd, big, SEEK_SET)); }, true},
	{"write there", [] { return static_cast<long long>(write(fd, "z", 1)); }, true},
	{"lseek64 end", [] { return static_cast<long long>(lseek64(fd, 0, SEEK_END)); }, true},
	{"lseek64 back", [] { return lseek64(fd, big, SEEK_SET) == big && read(fd, buf, 2) == 1 && buf[0] == 'z' ? 1LL : -2LL; }, true},
	{"fstat64 sparse", [] { return fstat64(fd, &st64) < 0 ? -1LL : static_cast<long long>(st64.st_size); }, true},
	// As wide as off_t: a 32-bit one is EOVERFLOW, shown as the 64-bit size.
	{"stat sparse", [] {
		 int r = stat("big", &st);
		 return wide ? (r < 0 ? -1 : static_cast<long long>(st.st_size))
			     : (r < 0 && errno == EOVERFLOW ? big + 1 : -2);
	 }, true},
	{"unlink sparse", [] { return static_cast<long long>(unlink("big") | close(fd)); }},
	{"isatty null", [] {
		 fd = open("/dev/null", O_RDWR);
		 return static_cast<long long>(isatty(fd));
	 }},
	{"isatty -1", [] { return static_cast<long long>(isatty(-1)); }},
	{"stat null", [] { return fstat(fd, &st) < 0 ? -1 : mode(st.st_mode) + (st.st_rdev == 0x103 ? 1 : 0); }},
	{"dup2 to itself", [] { return static_cast<long long>(dup2(fd, fd) == fd); }},
	{"dup2 closed to itself", [] { return static_cast<long long>(dup2(90, 90)); }},
	{"dup3 to itself", [] { return static_cast<long long>(dup3(fd, fd, 0)); }},
	{"dup2", [] { return static_cast<long long>(dup2(fd, 90)); }},
	{"dup2 over open", [] { return static_cast<long long>(dup2(dir, 90)); }},
	{"fstat dup2", [] { return file(fstat(90, &st), st) % 10000 / 1000; }},
	{"fcntl getfd", [] { return static_cast<long long>(fcntl(90, F_GETFD)); }},
	{"fcntl setfd", [] { return static_cast<long long>(fcntl(90, F_SETFD, FD_CLOEXEC)); }},
	{"fcntl getfd set", [] { return static_cast<long long>(fcntl(90, F_GETFD)); }},
	{"fcntl closed", [] { return static_cast<long long>(fcntl(91, F_GETFD)); }},
	{"dup", [] {
		 int d = dup(fd);
		 return static_cast<long long>(d > fd || d < fd ? close(d) == 0 : -2);
	 }},
	{"dup closed", [] { return static_cast<long long>(dup(91)); }},
	{"close dups", [] { return static_cast<long long>(close(90) | close(fd) | close(dir)); }},
	{"pipe", [] { return static_cast<long long>(pipe(ends)); }},
	{"fstat pipe", [] { return file(fstat(ends[0], &st), st) % 10000; }},
	{"lseek pipe", [] { return static_cast<long long>(lseek(ends[0], 0, SEEK_CUR)); }},
	{"isatty pipe", [] { return static_cast<long long>(isatty(ends[1])); }},
	{"poll empty", [] {
		 pollfd p = {ends[0], POLLIN, 0};
		 return static_cast<long long>(poll(&p, 1, 0) * 10 + p.revents);
	 }},
	{"poll writable", [] {
		 pollfd p = {ends[1], POLLOUT, 0};
		 return static_cast<long long>(poll(&p, 1, 0) * 10 + p.revents);
	 }},
	{"writev", [] {
		 iovec v[2] = {{const_cast<char *>("abc"), 3}, {const_cast<char *>("defgh"), 5}};
		 return static_cast<long long>(writev(ends[1], v, 2));
	 }},
	{"poll readable", [] {
		 pollfd p[2] = {{ends[0], POLLIN, 0}, {ends[1], POLLOUT, 0}};
		 return static_cast<long long>(poll(p, 2, -1) * 100 + p[0].revents * 10 + p[1].revents);
	 }},
	{"readv", [] {
		 char a[5], b[3];
		 iovec v[2] = {{a, 5}, {b, 3}};
		 return readv(ends[0], v, 2) == 8 && same(a, "abcde", 5) && same(b, "fgh", 3) ? 8LL : -2LL;
	 }},
	{"poll drained", [] {
		 pollfd p = {ends[0], POLLIN, 0};
		 return static_cast<long long>(poll(&p, 1, 1));
	 }},
	{"close pipe", [] { return static_cast<long long>(close(ends[0]) | close(ends[1])); }},
	{"pipe2", [] { return static_cast<long long>(pipe2(ends, 0) | fcntl(ends[0], F_GETFD)); }},
	{"pipe2 flags", [] { return static_cast<long long>(pipe2(ends, -1)); }},
	{"getcwd", [] { return static_cast<long long>(getcwd(buf, sizeof buf) == buf && is(buf, cwd)); }},
	{"getcwd exact", [] { return static_cast<long long>(getcwd(buf, console::slen(cwd) + 1) == buf); }},
	{"getcwd short", [] { return static_cast<long long>(getcwd(buf, console::slen(cwd)) ? 1 : -1); }},
	{"getcwd 1", [] { return static_cast<long long>(getcwd(buf, 1) ? 1 : -1); }},
	{"getcwd 0", [] { return static_cast<long long>(getcwd(buf, 0) ? 1 : -1); }},
	{"getcwd malloc", [] {
		 char *p = getcwd(nullptr, 0);
		 long long r = p && is(p, cwd);
		 free(p);
		 return r;
	 }},
	{"renameat", [] { return static_cast<long long>(renameat(AT_FDCWD, "n", AT_FDCWD, "m")); }},
	{"renameat gone", [] { return file(stat("n", &st), st); }},
	{"renameat there", [] { return file(stat("m", &st), st) / 1000000; }},
	{"renameat missing", [] { return static_cast<long long>(renameat(AT_FDCWD, "n", AT_FDCWD, "m")); }},
	{"unlink", [] { return static_cast<long long>(unlink("m")); }},
	{"unlink again", [] { return static_cast<long long>(unlink("m")); }},
	{"unlink folder", [] { return static_cast<long long>(unlink("d") < 0 ? -1 : -2); }},
	{"unlinkat full folder", [] { return static_cast<long long>(unlinkat(AT_FDCWD, "e", AT_REMOVEDIR)); }},
	{"unlinkat folder", [] { return static_cast<long long>(unlinkat(AT_FDCWD, "d", AT_REMOVEDIR)); }},
	{"unlinkat file as folder", [] { return static_cast<long long>(unlinkat(AT_FDCWD, "h", AT_REMOVEDIR)); }},
	{"unlinkat link", [] { return static_cast<long long>(unlinkat(AT_FDCWD, "h", 0)); }},
	{"nlink after", [] { return file(stat("f", &st), st) % 1000000 / 10000; }},
};

void run()
{
	for (const test &t : cases) {
#ifdef FD_NO_WIDE_SEEK
		if (t.wide_seek) {
			out(t.name);
			out(": skipped\n");
			continue;
		}
#endif
		errno = 0;
		long long r = t.run();
		out(t.name);
		out(": ");
		num(r);
		if (r == -1) {
			out(" ");
			error_name(errno);
		}
		out("\n");
	}
}

template <class S> void fields(const char *what, int r, const S &s)
{
	out(what);
	if (r < 0) {
		out(" -1 ");
		error_name(errno);
		out("\n");
		return;
	}
	const long long v[] = {static_cast<long long>(s.st_dev), static_cast<long long>(s.st_ino),
		static_cast<long long>(s.st_mode), static_cast<long long>(s.st_nlink),
		static_cast<long long>(s.st_uid), static_cast<long long>(s.st_gid),
		static_cast<long long>(s.st_rdev), static_cast<long long>(s.st_size),
		static_cast<long long>(s.st_blksize), static_cast<long long>(s.st_blocks),
		static_cast<long long>(s.st_atim.tv_sec), static_cast<long long>(s.st_atim.tv_nsec),
		static_cast<long long>(s.st_mtim.tv_sec), static_cast<long long>(s.st_mtim.tv_nsec),
		static_cast<long long>(s.st_ctim.tv_sec), static_cast<long long>(s.st_ctim.tv_nsec)};
	for (long long x : v) {
		out(" ");
		num(x);
	}
	out("\n");
}

void layout()
{
	static const char *const paths[] = {"f", "l", "d", "/dev/null"};
	for (const char *path : paths) {
		out(path);
		out("\n");
		fields(" stat", stat(path, &st), st);
		fields(" lstat", lstat(path, &st), st);
		fields(" fstatat", fstatat(AT_FDCWD, path, &st, AT_SYMLINK_NOFOLLOW), st);
		fields(" stat64", stat64(path, &st64), st64);
		fields(" lstat64", lstat64(path, &st64), st64);
		fields(" fstatat64", fstatat64(AT_FDCWD, path, &st64, AT_SYMLINK_NOFOLLOW), st64);
		int f = open(path, O_RDONLY);
		fields(" fstat", fstat(f, &st), st);
		fields(" fstat64", fstat64(f, &st64), st64);
		close(f);
	}
}

} // namespace

int main(int argc, char **argv)
{
	if (argc < 2)
		return 2;
	cwd = argv[1];
	if (argc > 2 && is(argv[2], "layout"))
		layout();
	else
		run();
	return 0;
}
