// SPDX-License-Identifier: MIT
// The file calls against a scratch folder that fd.sh lays out and runs this
// in: f (5 bytes, "abcde", its times set), h (a hard link to f), l (a
// symbolic link to f, its access time ahead, so that following it does not
// move it), d (empty) and e (holding x), as a user who owns them. One line a case, its
// result, and where it failed errno by name. Run with "layout", the status
// of each kind of file, every field of struct stat and struct stat64, for
// the same source built against glibc to print the same. Built with
// FD_NO_WIDE_SEEK, where the emulator cuts a 64-bit argument to 32 bits
// (qemu's n32), the cases past 4 GiB say "skipped".
#include <console/console.hpp>

#include "decl.hpp"

namespace {

// All printing goes through here. Since run and fields read errno after printing, this call must
// leave errno as it was.
void out(const char *s)
{
	console::sprint(s);
}

// Builds the digits from the end of the buffer backwards, so they need no reversing.
void num(long long v)
{
	// The longest value, -9223372036854775808, takes 20 characters and the terminator one more, so
	// 24 is enough.
	char b[24], *p = b + sizeof b;
	// Negating in unsigned arithmetic keeps the smallest long long defined, where -v would
	// overflow.
	unsigned long long u = v < 0 ? 0 - static_cast<unsigned long long>(v) : v;
	*--p = 0;
	// The loop tests at its end so that 0 still yields one digit.
	do
		*--p = static_cast<char>('0' + u % 10);
	while (u /= 10);
	if (v < 0)
		*--p = '-';
	out(p);
}

// Names are printed instead of numbers because the numbers differ between architectures, and the
// expected output should not.
const struct {
	int code;
	const char *name;
} errors[] = {
	{ENOENT, "ENOENT"}, {EBADF, "EBADF"}, {EACCES, "EACCES"}, {EEXIST, "EEXIST"}, {ENOTDIR, "ENOTDIR"},
	{EISDIR, "EISDIR"}, {EINVAL, "EINVAL"}, {ENOTTY, "ENOTTY"}, {ESPIPE, "ESPIPE"},
	{ERANGE, "ERANGE"}, {EOVERFLOW, "EOVERFLOW"}, {ENOTEMPTY, "ENOTEMPTY"}, {EPERM, "EPERM"},
	{ENAMETOOLONG, "ENAMETOOLONG"}, {EOPNOTSUPP, "EOPNOTSUPP"}, {ESRCH, "ESRCH"},
};

// An error missing from the table is printed as errno and its number, so an unexpected one still
// shows up in the line.
void error_name(int e)
{
	for (const auto &x : errors)
		if (x.code == e)
			return out(x.name);
	out("errno ");
	num(e);
}

// Compares n bytes without looking for a terminator, which suits what read and readlink leave in
// buf. Both sides must have n readable bytes; n of 0 is true.
bool same(const char *a, const char *b, size_t n)
{
	for (size_t i = 0; i < n; ++i)
		if (a[i] != b[i])
			return false;
	return true;
}

// Lengths are compared first, so a mere prefix does not pass: "." is not "..".
bool is(const char *a, const char *b)
{
	size_t n = console::slen(a);
	return n == console::slen(b) && same(a, b, n);
}

// Entries of the stream but . and .., their names' bytes summed too.
template <class R> long long entries(DIR *d, R next)
{
	// A null stream gives -1 and leaves errno from the failed opendir for run to name.
	if (!d)
		return -1;
	// The sum does not depend on the order the file system returns entries in. For e, holding just
	// x, it is 1000 + 120 = 1120.
	long long n = 0;
	// next is readdir or readdir64, so one template serves both entry types. The stream is left at
	// its end and still open, which the rewinddir case relies on.
	while (auto *e = next(d))
		if (!is(e->d_name, ".") && !is(e->d_name, ".."))
			n += 1000 + static_cast<unsigned char>(e->d_name[0]);
	return n;
}

// scandir's list of n, each entry freed: n, then each entry's weight in
// order, as digits of base.
template <class E, class W> long long listed(int n, E **list, long long base, W weigh)
{
	// Starting from n puts the count in front of the digits. A failed scandir's -1 passes through
	// unchanged, since the loop does not run.
	long long r = n;
	for (int i = 0; i < n; ++i) {
		// The weight has to be taken before the entry is freed on the next line.
		r = r * base + weigh(list[i]);
		free(list[i]);
	}
	// After a failure list was not filled in, so it must not be freed.
	if (n >= 0)
		free(list);
	return r;
}

// A 32-bit off_t takes no 5 GiB offset; a 64-bit one does.
constexpr bool wide = sizeof(off_t) == 8;
// 5368709120, past 2^32 as well as 2^31. Cut to 32 bits it would be 1073741824, so a lost upper
// half shows in the result.
constexpr long long big = 5LL << 30;

// State handed from one case to the next. The cases are plain function pointers and can't capture
// anything, so whatever one opens for a later one lives here.
int fd = -1, dir = -1, ends[2] = {-1, -1};
// Also carries data between cases: the bytes read are compared by the next case, and the host name
// is measured by the two after it.
char buf[256];
// The scratch folder's path from the command line. It must be spelt as getcwd reports it, since
// the getcwd cases compare the text.
const char *cwd;
stat_buf st;
stat64_buf st64;

// Permissions are added in decimal, so 0640 prints as 416 and a file with it as 1416. A kind not
// listed prints its raw mode.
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
	// Each part has its own range of digits: n with 13 bytes, one link and 0640 gives 13011416.
	// Callers cut out a part with % 10000 for the mode, % 1000000 / 10000 for the links (below
	// 100) or / 1000000 for the size. A failure's -1 survives the remainder by 10000.
	return r < 0 ? r
	     : static_cast<long long>(s.st_size) * 1000000 + static_cast<long long>(s.st_nlink) * 10000 +
		       mode(s.st_mode);
}

// run returns the number to print. By convention -1 is a failed call, whose errno gets named, and
// -2 is a call that did something other than expected, where errno would mean nothing.
struct test {
	const char *name;
	long long (*run)();
	bool wide_seek = false;	// moves past 4 GiB
};

// The order matters: cases use descriptors, files and buffers left by earlier ones, so one can't
// be moved, dropped or run alone without checking its neighbours. Where results are joined with |,
// a single -1 makes the whole -1, since all its bits are set, and zeros leave it 0.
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
		 // This has to run before the cases that read f, as a read may move its access time.
		 stat("f", &st);
		 // The change time can't be set from outside, so it is held just to a lower bound. On a
		 // mismatch the modification time is printed to show what was read.
		 return st.st_atim.tv_sec == 1234567890 && st.st_atim.tv_nsec == 123456789 &&
			st.st_mtim.tv_sec == 987654321 && st.st_mtim.tv_nsec == 250000000 &&
			st.st_ctim.tv_sec > 1500000000 ? 1LL : static_cast<long long>(st.st_mtim.tv_sec);
	 }},
	{"times64", [] {
		 // The same file through the 64-bit struct, whose time fields may sit at other offsets.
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
		 // The file is now 5 GiB and one byte long, a size a 32-bit st_size can't hold.
		 int r = stat("big", &st);
		 // Both widths print 5368709121 when right, so one expected output serves all ABIs. Any
		 // other outcome on a 32-bit one is -2.
		 return wide ? (r < 0 ? -1 : static_cast<long long>(st.st_size))
			     : (r < 0 && errno == EOVERFLOW ? big + 1 : -2);
	 }, true},
	{"unlink sparse", [] { return static_cast<long long>(unlink("big") | close(fd)); }},
	{"isatty null", [] {
		 // fd stays on /dev/null through the dup cases below, until "close dups". isatty answers 0
		 // here, and since that is not -1, no error is named.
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
		 // The number dup picks is not fixed, so the case checks that it differs from fd and can
		 // be closed. A failed dup also differs from fd, but closing -1 fails and the case gives
		 // 0.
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
		 // The pipe is still empty and the timeout is 0, so poll returns at once with no
		 // descriptor ready: 0 * 10 + 0.
		 pollfd p = {ends[0], POLLIN, 0};
		 return static_cast<long long>(poll(&p, 1, 0) * 10 + p.revents);
	 }},
	{"poll writable", [] {
		 // An empty pipe has room: one descriptor ready and POLLOUT, 1 * 10 + 4 = 14.
		 pollfd p = {ends[1], POLLOUT, 0};
		 return static_cast<long long>(poll(&p, 1, 0) * 10 + p.revents);
	 }},
	{"writev", [] {
		 // iov_base is not const because readv shares the struct; writev just reads the literals,
		 // so casting const away is harmless. 3 + 5 gives 8.
		 iovec v[2] = {{const_cast<char *>("abc"), 3}, {const_cast<char *>("defgh"), 5}};
		 return static_cast<long long>(writev(ends[1], v, 2));
	 }},
	{"poll readable", [] {
		 // Both ends are ready now, 2 * 100 + 1 * 10 + 4 = 214. The endless timeout does not
		 // block, because writev has just put 8 bytes in.
		 pollfd p[2] = {{ends[0], POLLIN, 0}, {ends[1], POLLOUT, 0}};
		 return static_cast<long long>(poll(p, 2, -1) * 100 + p[0].revents * 10 + p[1].revents);
	 }},
	{"readv", [] {
		 // Split 5 and 3 where the write was split 3 and 5, so the bytes have to flow across the
		 // buffers' borders to match.
		 char a[5], b[3];
		 iovec v[2] = {{a, 5}, {b, 3}};
		 return readv(ends[0], v, 2) == 8 && same(a, "abcde", 5) && same(b, "fgh", 3) ? 8LL : -2LL;
	 }},
	{"poll drained", [] {
		 // readv took all 8 bytes, so this waits out its millisecond and returns 0.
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
		 // With a null buffer and size 0 the call allocates the path itself, and the caller frees
		 // it. A null result gives 0, and freeing null does nothing.
		 char *p = getcwd(nullptr, 0);
		 long long r = p && is(p, cwd);
		 free(p);
		 return r;
	 }},
	{"mkdir", [] { return static_cast<long long>(mkdir("m", 0750)); }},
	{"mkdir again", [] { return static_cast<long long>(mkdir("m", 0750)); }},
	{"mkdir mode", [] { return file(stat("m", &st), st) % 10000; }},
	{"rmdir", [] { return static_cast<long long>(rmdir("m")); }},
	{"rmdir again", [] { return static_cast<long long>(rmdir("m")); }},
	{"rmdir full", [] { return static_cast<long long>(rmdir("e")); }},
	{"rmdir file", [] { return static_cast<long long>(rmdir("f")); }},
	{"access", [] { return static_cast<long long>(access("f", F_OK)); }},
	{"access read", [] { return static_cast<long long>(access("f", R_OK)); }},
	{"access run", [] { return static_cast<long long>(access("f", X_OK)); }},
	{"access missing", [] { return static_cast<long long>(access("missing", F_OK)); }},
	{"faccessat", [] { return static_cast<long long>(faccessat(AT_FDCWD, "f", R_OK, 0)); }},
	{"faccessat nofollow", [] { return static_cast<long long>(faccessat(AT_FDCWD, "l", F_OK, AT_SYMLINK_NOFOLLOW)); }},
	{"link", [] { return static_cast<long long>(link("f", "g")); }},
	{"link again", [] { return static_cast<long long>(link("f", "g")); }},
	{"link nlink", [] { return file(stat("f", &st), st) % 1000000 / 10000; }},
	{"link gone", [] { return static_cast<long long>(unlink("g")); }},
	{"symlink", [] { return static_cast<long long>(symlink("elsewhere", "s")); }},
	{"symlink again", [] { return static_cast<long long>(symlink("elsewhere", "s")); }},
	{"readlink", [] { return readlink("s", buf, sizeof buf) == 9 && same(buf, "elsewhere", 9) ? 9LL : -2LL; }},
	{"readlink short", [] { return readlink("s", buf, 3) == 3 && same(buf, "els", 3) ? 3LL : -2LL; }},
	{"readlink file", [] { return static_cast<long long>(readlink("f", buf, sizeof buf)); }},
	{"stat dangling", [] { return file(stat("s", &st), st); }},
	{"symlink gone", [] { return static_cast<long long>(unlink("s")); }},
	{"chmod", [] { return static_cast<long long>(chmod("f", 0600)); }},
	{"chmod mode", [] { return file(stat("f", &st), st) % 10000; }},
	{"chmod back", [] { return static_cast<long long>(chmod("f", 0644)); }},
	{"chmod missing", [] { return static_cast<long long>(chmod("missing", 0644)); }},
	{"fchmod", [] {
		 // Read-only is enough, since fchmod asks for ownership of the file and not for write
		 // access. The descriptor serves the next case too, and "fchmod closed" closes it.
		 fd = open("f", O_RDONLY);
		 return static_cast<long long>(fchmod(fd, 0640));
	 }},
	{"fchmod mode", [] { return file(fstat(fd, &st), st) % 10000; }},
	{"fchmod closed", [] { return static_cast<long long>(close(fd) | fchmod(fd, 0640)); }},
	{"fchmodat", [] { return static_cast<long long>(fchmodat(AT_FDCWD, "f", 0644, 0)); }},
	{"fchmodat mode", [] { return file(stat("f", &st), st) % 10000; }},
	{"ftruncate grow", [] {
		 // t is new and empty, so this extends it from 0 to 100 bytes. fd stays open for the other
		 // truncation cases, until "truncated gone".
		 fd = open("t", O_RDWR | O_CREAT, 0644);
		 return static_cast<long long>(ftruncate(fd, 100));
	 }},
	{"ftruncate size", [] { return file(fstat(fd, &st), st) / 1000000; }},
	{"truncate", [] { return static_cast<long long>(truncate("t", 10)); }},
	{"truncate size", [] { return file(stat("t", &st), st) / 1000000; }},
	{"truncate64 past 4 GiB", [] { return static_cast<long long>(truncate64("t", big)); }, true},
	{"truncate64 size", [] { return stat64("t", &st64) < 0 ? -1LL : static_cast<long long>(st64.st_size); }, true},
	{"truncate back", [] { return static_cast<long long>(truncate("t", 10)); }},
	{"ftruncate negative", [] { return static_cast<long long>(ftruncate(fd, -1)); }},
	{"ftruncate -1", [] { return static_cast<long long>(ftruncate(-1, 0)); }},
	{"truncate missing", [] { return static_cast<long long>(truncate("missing", 0)); }},
	{"utimensat", [] {
		 // Access time first, then modification time. Four different small numbers let the next
		 // case tell a swapped or dropped field.
		 timespec t[2] = {{100, 5}, {200, 6}};
		 return static_cast<long long>(utimensat(AT_FDCWD, "t", t, 0));
	 }},
	{"utimensat times", [] {
		 stat("t", &st);
		 // (100 * 10 + 5) * 10000 + 200 * 10 + 6 = 10052006.
		 return static_cast<long long>(st.st_atim.tv_sec * 10 + st.st_atim.tv_nsec) * 10000 +
			st.st_mtim.tv_sec * 10 + st.st_mtim.tv_nsec;
	 }},
	{"utimensat now", [] {
		 // Null times mean now for both. The clock's value can't be in the expected output, so it
		 // is compared with a date far later than the 200 seconds set before.
		 int r = utimensat(AT_FDCWD, "t", nullptr, 0);
		 stat("t", &st);
		 return r < 0 ? -1LL : static_cast<long long>(st.st_mtim.tv_sec > 1500000000);
	 }},
	{"utimensat missing", [] { return static_cast<long long>(utimensat(AT_FDCWD, "missing", nullptr, 0)); }},
	{"truncated gone", [] { return static_cast<long long>(close(fd) | unlink("t")); }},
	{"chdir", [] { return static_cast<long long>(chdir("d")); }},
	{"chdir where", [] {
		 // The path must be cwd followed by exactly "/d": its first n bytes are compared, then the
		 // rest as a whole string.
		 size_t n = console::slen(cwd);
		 return getcwd(buf, sizeof buf) && same(buf, cwd, n) && is(buf + n, "/d") ? 1LL : -2LL;
	 }},
	{"chdir back", [] { return static_cast<long long>(chdir("..")); }},
	{"chdir missing", [] { return static_cast<long long>(chdir("missing")); }},
	{"chdir file", [] { return static_cast<long long>(chdir("f")); }},
	{"opendir", [] { return entries(opendir("."), readdir); }},
	{"readdir64", [] { return entries(opendir("e"), readdir64); }},
	{"rewinddir", [] {
		 DIR *d = opendir("e");
		 if (!d)
			 return -2LL;
		 // The first pass leaves the stream at its end, so without a working rewind the second
		 // would count 0 and differ.
		 long long a = entries(d, readdir);
		 rewinddir(d);
		 long long b = entries(d, readdir);
		 // closedir's 0 adds nothing, so success prints the sum, 1120.
		 return a == b && dirfd(d) >= 3 ? closedir(d) + b : -2LL;
	 }},
	{"opendir missing", [] { return opendir("missing") ? -2LL : -1LL; }},
	{"opendir file", [] { return opendir("f") ? -2LL : -1LL; }},
	{"fdopendir", [] {
		 // The stream takes over the descriptor, so closedir closes both and there is no separate
		 // close. The entries must be counted before that.
		 DIR *d = fdopendir(open("e", O_RDONLY));
		 long long n = entries(d, readdir);
		 return d && closedir(d) == 0 ? n : -2LL;
	 }},
	{"fdopendir file", [] {
		 // A refused fdopendir does not take the descriptor: the next case still closes it with
		 // success, then tries the closed number.
		 fd = open("f", O_RDONLY);
		 return fdopendir(fd) ? -2LL : -1LL;
	 }},
	{"fdopendir closed", [] { return close(fd) == 0 && !fdopendir(fd) ? -1LL : -2LL; }},
	{"pwrite", [] {
		 // The write leaves the offset at 6 and pwrite replaces bytes 2 and 3, so p holds
		 // "abXYef". The cases up to "copies gone" build on these bytes and this open fd.
		 fd = open64("p", O_RDWR | O_CREAT, 0600);
		 return write(fd, "abcdef", 6) == 6 ? static_cast<long long>(pwrite(fd, "XY", 2, 2)) : -2LL;
	 }},
	{"pread", [] { return pread(fd, buf, 4, 1) == 4 && same(buf, "bXYe", 4) ? 4LL : -2LL; }},
	{"pread keeps the offset", [] { return static_cast<long long>(lseek(fd, 0, SEEK_CUR)); }},
	{"pread at the end", [] { return static_cast<long long>(pread(fd, buf, 4, 6)); }},
	{"pread negative", [] { return static_cast<long long>(pread(fd, buf, 1, -1)); }},
	{"pread64 back", [] { return pread64(fd, buf, 2, 4) == 2 && same(buf, "ef", 2) ? 2LL : -2LL; }},
	{"pread pipe", [] {
		 long long r = pipe(ends) < 0 ? -2 : pread(ends[0], buf, 1, 0);
		 // The closes below may change errno, so the one from pread is kept and put back for run
		 // to name.
		 int e = errno;
		 close(ends[0]), close(ends[1]);
		 errno = e;
		 return r;
	 }},
	{"fsync", [] { return static_cast<long long>(fsync(fd)); }},
	{"fdatasync", [] { return static_cast<long long>(fdatasync(fd)); }},
	{"fsync -1", [] { return static_cast<long long>(fsync(-1)); }},
	{"sync", [] { return sync(), 0LL; }},
	{"sendfile", [] {
		 // dir now holds an ordinary file, c, the target of the copies that follow.
		 dir = open("c", O_RDWR | O_CREAT, 0600);
		 // With a position passed in, sendfile reads from there and advances it. Bytes 1 to 3 are
		 // "bXY" and at becomes 4, so the result is 3 * 100 + 4 = 304.
		 off_t at = 1;
		 long long r = sendfile(dir, fd, &at, 3);
		 return r * 100 + at;
	 }},
	{"sendfile bytes", [] { return pread(dir, buf, 8, 0) == 3 && same(buf, "bXY", 3) ? 3LL : -2LL; }},
	{"sendfile at the offset", [] {
		 // Without a position sendfile uses fd's own offset. From 4 just "ef" is left, so the 8
		 // asked for come to 2.
		 lseek(fd, 4, SEEK_SET);
		 return static_cast<long long>(sendfile(dir, fd, nullptr, 8) * 100 + lseek(fd, 0, SEEK_CUR));
	 }},
	{"sendfile -1", [] { return static_cast<long long>(sendfile(dir, -1, nullptr, 1)); }},
	{"copy_file_range", [] {
		 // Both positions are passed, so both advance: "ab" is copied from 0 to 5, leaving from at
		 // 2 and to at 7. That gives 2 * 100 + 2 * 10 + 7 = 227.
		 off64_t from = 0, to = 5;
		 long long r = copy_file_range(fd, &from, dir, &to, 2, 0);
		 return r * 100 + from * 10 + to;
	 }},
	{"copy_file_range bytes", [] { return pread(dir, buf, 8, 0) == 7 && same(buf, "bXYefab", 7) ? 7LL : -2LL; }},
	{"copy_file_range flags", [] { return static_cast<long long>(copy_file_range(fd, nullptr, dir, nullptr, 1, 1)); }},
	{"pwrite64 past 4 GiB", [] { return static_cast<long long>(pwrite64(fd, "q", 1, big)); }, true},
	{"pread64 past 4 GiB", [] { return pread64(fd, buf, 2, big) == 1 && buf[0] == 'q' ? 1LL : -2LL; }, true},
	{"copies gone", [] { return static_cast<long long>(close(dir) | close(fd) | unlink("c") | unlink("p")); }},
	{"umask", [] { return static_cast<long long>(umask(027)); }},
	{"umask back", [] { return static_cast<long long>(umask(022)); }},
	{"chown as is", [] { return static_cast<long long>(chown("f", getuid(), getgid())); }},
	{"chown neither", [] { return static_cast<long long>(chown("f", static_cast<uid_t>(-1), static_cast<gid_t>(-1))); }},
	{"lchown link", [] { return static_cast<long long>(lchown("l", getuid(), getgid())); }},
	{"chown missing", [] { return static_cast<long long>(chown("missing", getuid(), getgid())); }},
	{"fchown", [] {
		 fd = open("f", O_RDONLY);
		 // Giving the file its present owner and group needs no privilege, so this works for an
		 // ordinary user. fd is closed right after, and the next case uses the stale number.
		 long long r = fchown(fd, getuid(), getgid());
		 return r | close(fd);
	 }},
	{"fchown closed", [] { return static_cast<long long>(fchown(fd, getuid(), getgid())); }},
	{"getgroups", [] {
		 gid_t g[256];
		 // A size of 0 asks for the count and writes nothing, which is why null will do. The count
		 // is checked against the array before the second call fills it.
		 int n = getgroups(0, nullptr);
		 return n >= 0 && n <= 256 && getgroups(n, g) == n ? 1LL : -2LL;
	 }},
	{"gethostname", [] {
		 utsname u;
		 // Both must report the same name. It stays in buf, where the next two cases take its
		 // length to size a buffer that just fits and one with no room for the terminator.
		 return uname(&u) == 0 && gethostname(buf, sizeof buf) == 0 && is(buf, u.nodename) ? 1LL : -2LL;
	 }},
	{"gethostname exact", [] { return static_cast<long long>(gethostname(buf, console::slen(buf) + 1)); }},
	{"gethostname short", [] { return static_cast<long long>(buf[0] ? gethostname(buf, console::slen(buf)) : -2); }},
	{"ttyname null", [] {
		 // Kept open for the ttyname_r cases, the last of which closes it. Those check for a
		 // returned error number, not for -1.
		 fd = open("/dev/null", O_RDONLY);
		 return ttyname(fd) ? -2LL : -1LL;
	 }},
	{"ttyname_r null", [] { return static_cast<long long>(ttyname_r(fd, buf, sizeof buf) == ENOTTY && errno == ENOTTY); }},
	{"ttyname_r -1", [] { return static_cast<long long>(ttyname_r(-1, buf, sizeof buf) == EBADF); }},
	{"ttyname_r short", [] { return static_cast<long long>((ttyname_r(fd, buf, 4) == ERANGE) | close(fd)); }},
	{"fchmodat nofollow", [] { return static_cast<long long>(fchmodat(AT_FDCWD, "f", 0604, AT_SYMLINK_NOFOLLOW)); }},
	{"fchmodat nofollow mode", [] { return file(stat("f", &st), st) % 10000; }},
	{"fchmodat nofollow link", [] { return static_cast<long long>(fchmodat(AT_FDCWD, "l", 0600, AT_SYMLINK_NOFOLLOW)); }},
	{"fchmodat nofollow missing", [] { return static_cast<long long>(fchmodat(AT_FDCWD, "missing", 0600, AT_SYMLINK_NOFOLLOW)); }},
	{"fchmodat flags", [] { return static_cast<long long>(fchmodat(AT_FDCWD, "f", 0644, 1)); }},
	{"fchmodat back", [] { return static_cast<long long>(fchmodat(AT_FDCWD, "f", 0644, 0)); }},
	{"statvfs", [] {
		 // Inside the lambda, too, the plain name would mean the function, so the type needs
		 // struct.
		 struct statvfs v;
		 fd = open("f", O_RDONLY);
		 struct statvfs w;
		 // Path and descriptor lie on the same file system, so its id, total blocks and name
		 // length must agree. Free counts are checked just against each other within v, as they
		 // may move between the two calls.
		 return statvfs(".", &v) == 0 && fstatvfs(fd, &w) == 0 && v.f_bsize > 0 && v.f_frsize > 0 &&
				v.f_blocks >= v.f_bfree && v.f_bfree >= v.f_bavail && v.f_favail == v.f_ffree &&
				v.f_fsid == w.f_fsid && v.f_blocks == w.f_blocks && v.f_namemax == w.f_namemax ? 1LL : -2LL;
	 }},
	{"statvfs64", [] {
		 // Uses the descriptor of f that the case above left open.
		 struct statvfs64 v, w;
		 return statvfs64(".", &v) == 0 && fstatvfs64(fd, &w) == 0 && v.f_blocks == w.f_blocks &&
				v.f_fsid == w.f_fsid && v.f_namemax > 0 ? 1LL : -2LL;
	 }},
	{"statvfs missing", [] {
		 struct statvfs v;
		 // Closes f's descriptor here, so that the next case has a closed number to ask about.
		 return static_cast<long long>(statvfs("missing", &v) | close(fd));
	 }},
	{"fstatvfs closed", [] {
		 struct statvfs v;
		 return static_cast<long long>(fstatvfs(fd, &v));
	 }},
	{"scandir", [] {
		 dirent **list;
		 // The filter drops every name with a leading dot, so . and .. do not count.
		 int n = scandir(".", &list, [](const dirent *e) { return static_cast<int>(e->d_name[0] != '.'); }, alphasort);
		 // With d, e, f, h, l and n in the folder the count is 6 and the weights are 3, 4, 5, 7,
		 // 11 and 13, giving 6030405071113. A wrong order would change the digits.
		 return listed(n, list, 100, [](const dirent *e) { return e->d_name[0] - 'a' + 0LL; });
	 }},
	{"scandir64", [] {
		 dirent64 **list;
		 // No filter, so . and .. are listed too.
		 int n = scandir64("e", &list, nullptr, alphasort64);
		 return listed(n, list, 1000, [](const dirent64 *e) {
			 // The second byte tells . from .., being the terminator in the first. The weights are
			 // 0, 460 and 74 for x, so the result is 3000460074.
			 return static_cast<unsigned char>(e->d_name[1]) * 10 + e->d_name[0] - '.' + 0LL;
		 });
	 }},
	{"scandir unsorted", [] {
		 dirent **list;
		 // Without a comparison the order is open, so the weights are 0 and the base 1, which
		 // leaves just the count: 2 for an empty folder.
		 int n = scandir("d", &list, nullptr, nullptr);
		 return listed(n, list, 1, [](const dirent *) { return 0LL; });
	 }},
	{"scandir missing", [] {
		 dirent **list;
		 return static_cast<long long>(scandir("missing", &list, nullptr, alphasort));
	 }},
	{"telldir seekdir", [] {
		 DIR *d = opendir(".");
		 if (!d)
			 return -2LL;
		 // The start is noted before any read, so the stream can be taken back to it at the end.
		 long at0 = telldir(d);
		 readdir(d), readdir(d);
		 long at = telldir(d);
		 dirent *e = readdir(d);
		 // The name is copied because later readdir calls may overwrite the entry. 256 bytes hold
		 // the longest name and its terminator.
		 char name[256];
		 size_t i = 0;
		 // The assignment's value ends the loop, so the terminator is copied as well. A null entry
		 // stops it before the first byte.
		 for (; e && (name[i] = e->d_name[i]); ++i)
			 ;
		 // Runs to the end, so that the seek has to move back over entries already read.
		 while (readdir(d))
			 ;
		 seekdir(d, at);
		 e = readdir(d);
		 // The position was taken before the third entry, so that same entry must come next.
		 bool again = e && is(e->d_name, name);
		 seekdir(d, at0);
		 // Back at the start a full pass gives the same sum as the opendir case, 6625 with d, e,
		 // f, h, l and n present.
		 long long n = entries(d, readdir);
		 closedir(d);
		 return again ? n : -2LL;
	 }},
	{"getrlimit", [] {
		 rlimit r;
		 // sysconf must report the soft limit, not the hard one.
		 return getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur <= r.rlim_max &&
				sysconf(_SC_OPEN_MAX) == static_cast<long>(r.rlim_cur) ? 1LL : -2LL;
	 }},
	{"setrlimit", [] {
		 rlimit r, was;
		 getrlimit(RLIMIT_NOFILE, &was);
		 r = was;
		 // Just the soft limit is lowered, so an ordinary user can raise it again afterwards.
		 r.rlim_cur = 64;
		 long long a = setrlimit(RLIMIT_NOFILE, &r);
		 // 70 is not below the limit of 64, so dup2 must refuse it with EBADF although descriptor
		 // 0 is a valid source.
		 long long b = dup2(0, 70);
		 // errno is saved before the old limit is put back, which has to happen whatever the
		 // result, since later cases open files.
		 int e = errno;
		 setrlimit(RLIMIT_NOFILE, &was);
		 rlimit64 w;
		 // The 64-bit call reads the limit back and so confirms that it was restored.
		 return a == 0 && b == -1 && e == EBADF && getrlimit64(RLIMIT_NOFILE, &w) == 0 &&
				w.rlim_cur == was.rlim_cur ? 1LL : -2LL;
	 }},
	{"setrlimit past the hard one", [] {
		 rlimit r;
		 getrlimit(RLIMIT_NOFILE, &r);
		 // An unlimited hard limit is all ones, so adding 1 would wrap to 0 and there would be
		 // nothing above it to ask for.
		 if (r.rlim_max == RLIM_INFINITY)
			 return -1LL;
		 r.rlim_cur = r.rlim_max + 1;
		 return static_cast<long long>(setrlimit(RLIMIT_NOFILE, &r));
	 }},
	{"prlimit", [] {
		 rlimit was, r, now;
		 // Process 0 is the caller, and a null new limit makes this a pure read.
		 if (prlimit(0, RLIMIT_NOFILE, nullptr, &was) < 0)
			 return -1LL;
		 r = was;
		 r.rlim_cur = 50;
		 // The process's own number must reach the same limits as 0 does.
		 long long a = prlimit(getpid(), RLIMIT_NOFILE, &r, &now);
		 // Restores the old limit and, in the same call, fetches the one it replaces into now,
		 // which must be the 50 set just before.
		 long long b = prlimit(0, RLIMIT_NOFILE, &was, &now);
		 return a == 0 && b == 0 && now.rlim_cur == 50 && now.rlim_max == was.rlim_max ? 1LL : -2LL;
	 }},
	{"prlimit no process", [] {
		 rlimit r;
		 // No process has a negative number, so the lookup fails before any limit is read.
		 return static_cast<long long>(prlimit(-5, RLIMIT_NOFILE, nullptr, &r));
	 }},
	{"getrlimit unknown", [] {
		 rlimit r;
		 return static_cast<long long>(getrlimit(999, &r));
	 }},
	// No more than that: qemu cuts a 64-bit host's byte counts to a
	// 32-bit ABI's long, so that the free may be more than all.
	{"sysinfo", [] {
		 struct sysinfo s;
		 return sysinfo(&s) == 0 && s.totalram > 0 && s.mem_unit > 0 && s.procs > 0 ? 1LL : -2LL;
	 }},
	{"sysconf memory", [] {
		 long all = sysconf(_SC_PHYS_PAGES), free = sysconf(_SC_AVPHYS_PAGES);
		 return static_cast<long long>(all > 0 && free > 0);
	 }},
	{"sysconf arguments", [] {
		 rlimit64 r;
		 getrlimit64(RLIMIT_STACK, &r);
		 // A quarter of the soft stack limit, but at least 131072: a stack of 8388608 bytes gives
		 // 2097152, while one of 262144 would give 65536 and is raised to the minimum.
		 unsigned long long want = r.rlim_cur / 4 > 131072 ? r.rlim_cur / 4 : 131072;
		 // Compared as unsigned long, the width of what sysconf can return, because the 64-bit
		 // limit may be wider.
		 return static_cast<long long>(static_cast<unsigned long>(sysconf(_SC_ARG_MAX)) == static_cast<unsigned long>(want));
	 }},
	{"sysconf children", [] {
		 rlimit64 r;
		 getrlimit64(RLIMIT_NPROC, &r);
		 long c = sysconf(_SC_CHILD_MAX);
		 // No limit is reported as -1 with errno untouched, which is how it differs from an
		 // unknown name. This relies on run having cleared errno.
		 return static_cast<long long>(r.rlim_cur == RLIM64_INFINITY ? c == -1 && errno == 0 : c == static_cast<long>(r.rlim_cur));
	 }},
	{"sysconf groups", [] { return static_cast<long long>(sysconf(_SC_NGROUPS_MAX)); }},
	{"sysconf iov", [] { return static_cast<long long>(sysconf(_SC_IOV_MAX)); }},
	{"sysconf version", [] { return static_cast<long long>(sysconf(_SC_VERSION)); }},
	{"sysconf long", [] { return static_cast<long long>(sysconf(_SC_LONG_BIT) == 8 * sizeof(long)); }},
	{"sysconf indefinite", [] { return static_cast<long long>(sysconf(_SC_TZNAME_MAX) == -1 && errno == 0); }},
	{"sysconf past the names", [] { return static_cast<long long>(sysconf(1000)); }},
	{"getpid", [] { return static_cast<long long>(getpid() > 1 && getppid() > 0 && getpid() != getppid()); }},
	{"getuid", [] { return static_cast<long long>(getuid() == geteuid() && getgid() == getegid()); }},
	{"uname", [] {
		 utsname u;
		 // The machine name differs by host, so it is just required not to be empty.
		 return uname(&u) < 0 ? -1LL : is(u.sysname, "Linux") && u.machine[0];
	 }},
	{"getpagesize", [] {
		 long p = getpagesize();
		 // p & (p - 1) is 0 for a power of two alone: 4096 & 4095 is 0. The size itself varies
		 // between machines, so the case prints 1 and not the number.
		 return static_cast<long long>(p >= 4096 && !(p & (p - 1)) && sysconf(_SC_PAGESIZE) == p);
	 }},
	{"sysconf clock", [] { return static_cast<long long>(sysconf(_SC_CLK_TCK)); }},
	{"sysconf line", [] { return static_cast<long long>(sysconf(_SC_LINE_MAX)); }},
	{"sysconf processors", [] { return static_cast<long long>(sysconf(_SC_NPROCESSORS_ONLN) >= 1); }},
	{"sysconf unknown", [] { return static_cast<long long>(sysconf(-1)); }},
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

// Runs the table from top to bottom and does not stop at a failure, so the output has a line for
// each case whatever happens.
void run()
{
	for (const test &t : cases) {
#ifdef FD_NO_WIDE_SEEK
		// The name is still printed, so the lines keep their places in the output.
		if (t.wide_seek) {
			out(t.name);
			out(": skipped\n");
			continue;
		}
#endif
		// Some cases check that errno is still 0 after a call, so an earlier case's error must not
		// linger.
		errno = 0;
		long long r = t.run();
		out(t.name);
		out(": ");
		num(r);
		// Just -1 means a failed call. The -2 of a wrong result gets no error name, as errno may
		// be stale or 0 then.
		if (r == -1) {
			out(" ");
			error_name(errno);
		}
		out("\n");
	}
}

// A template, as the plain and 64-bit structs are separate types with the same field names. s is a
// reference on purpose: the callers fill the struct in the argument before it, and a copy could be
// taken too early.
template <class S> void fields(const char *what, int r, const S &s)
{
	out(what);
	// After a failure the struct holds nothing from this call, so the error is printed in place of
	// the fields.
	if (r < 0) {
		out(" -1 ");
		error_name(errno);
		out("\n");
		return;
	}
	// Everything is widened to long long, so the text does not depend on how wide a field is in
	// either struct. The array's order is the order printed.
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

// Asks for the same file by several calls, so a field misplaced in one struct or one call stands
// out against its neighbours as well as against glibc's output.
void layout()
{
	// Not a device: glibc under qemu-sparc64 reads st_rdev wrong, and the
	// table's "stat null" holds the runtime's to its number.
	static const char *const paths[] = {"f", "l", "d"};
	for (const char *path : paths) {
		out(path);
		out("\n");
		fields(" stat", stat(path, &st), st);
		// For l this differs from the line above: stat follows the link to f, and lstat describes
		// the link itself.
		fields(" lstat", lstat(path, &st), st);
		// With this flag the call must agree with lstat.
		fields(" fstatat", fstatat(AT_FDCWD, path, &st, AT_SYMLINK_NOFOLLOW), st);
		fields(" stat64", stat64(path, &st64), st64);
		fields(" lstat64", lstat64(path, &st64), st64);
		fields(" fstatat64", fstatat64(AT_FDCWD, path, &st64, AT_SYMLINK_NOFOLLOW), st64);
		// open follows links, so for l the two descriptor lines describe f. If it fails, f is -1
		// and both lines show the error.
		int f = open(path, O_RDONLY);
		fields(" fstat", fstat(f, &st), st);
		fields(" fstat64", fstat64(f, &st64), st64);
		close(f);
	}
	// The file system's fields that do not move as files come and go.
	struct statvfs v;
	struct statvfs64 v64;
	int r = statvfs(".", &v), r64 = statvfs64(".", &v64);
	// The results and the structs' sizes are printed among the fields, so a struct of the wrong
	// length shows even when the fields shown agree.
	const long long fs[] = {r, static_cast<long long>(sizeof v), static_cast<long long>(v.f_bsize),
		static_cast<long long>(v.f_frsize), static_cast<long long>(v.f_blocks),
		static_cast<long long>(v.f_files), static_cast<long long>(v.f_fsid),
		static_cast<long long>(v.f_flag), static_cast<long long>(v.f_namemax), r64,
		static_cast<long long>(sizeof v64), static_cast<long long>(v64.f_blocks),
		static_cast<long long>(v64.f_fsid), static_cast<long long>(v64.f_flag)};
	out(" statvfs");
	for (long long x : fs) {
		out(" ");
		num(x);
	}
	out("\n");
}

} // namespace

// The caller has to start this inside the scratch folder: the argument is just compared with
// getcwd, and nothing here changes to it.
int main(int argc, char **argv)
{
	// 2 marks a missing argument. After a run the status is 0 whatever the cases gave, so a
	// failure is seen in the printed lines alone.
	if (argc < 2)
		return 2;
	cwd = argv[1];
	// Any other second argument is ignored and the table runs.
	if (argc > 2 && is(argv[2], "layout"))
		layout();
	else
		run();
	return 0;
}
