// SPDX-License-Identifier: MIT
// realpath over a tree of folders, files and links made under the folder
// named by the first argument (printed as BASE), with each result or error
// (as glibc gives them: files.out, the same source built against glibc);
// then mkstemp's and mkdtemp's names and refusals.
#include "../line.hpp"

using size_t = decltype(sizeof 0);

extern "C" {
char *realpath(const char *, char *);
int mkstemp(char *);
char *mkdtemp(char *);
int mkdir(const char *, unsigned);
int symlink(const char *, const char *);
int renameat(int, const char *, int, const char *);
int close(int);
long write(int, const void *, size_t);
int chdir(const char *);
int access(const char *, int);
int *__errno_location();
void free(void *);
}

namespace {

using line::put;

const char *base;
size_t base_len;
char path[4200];

const char *at(const char *rel)
{
	size_t i = 0;
	for (; base[i]; ++i)
		path[i] = base[i];
	path[i++] = '/';
	for (size_t j = 0; rel[j]; ++j)
		path[i++] = rel[j];
	path[i] = 0;
	return path;
}

// s with BASE for the base folder's name.
void show(const char *s)
{
	size_t i = 0;
	while (i < base_len && s[i] == base[i])
		++i;
	if (i == base_len) {
		put("BASE");
		put(s + i);
	} else {
		put(s);
	}
}

void resolve(const char *name, bool absolute)
{
	const char *n = absolute ? at(name) : name;
	char buf[4096];
	for (char &c : buf)
		c = 0;
	*__errno_location() = 0;
	char *r = realpath(n, buf);
	put(absolute ? "BASE/" : "");
	put(name);
	put(": ");
	if (r)
		show(r);
	else {
		put("(null) errno ");
		line::num(*__errno_location());
		put(" buf ");
		show(buf);
	}
	char *m = realpath(n, nullptr);
	put(" | ");
	if (m)
		show(m);
	else
		put("(null)");
	free(m);
	put("\n");
}

bool letters(const char *s, size_t n)
{
	for (size_t i = 0; i < n; ++i) {
		char c = s[i];
		if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
			return false;
	}
	return true;
}

} // namespace

int main(int argc, char **argv)
{
	if (argc < 2)
		return 2;
	base = argv[1];
	while (base[base_len])
		++base_len;
	mkdir(at("d"), 0755);
	mkdir(at("d/e"), 0755);
	// The file by mkstemp, whose flags are the ABI's, then its name.
	char made[4200];
	const char *t0 = at("d/fileXXXXXX");
	for (size_t i = 0; (made[i] = t0[i]); ++i) {
	}
	close(mkstemp(made));
	renameat(-100, made, -100, at("d/file"));
	symlink("e", at("d/to-e"));
	symlink("..", at("d/e/up"));
	symlink("/nonexistent/x", at("d/dangling"));
	symlink("loop2", at("d/loop1"));
	symlink("loop1", at("d/loop2"));
	symlink("file", at("d/to-file"));
	symlink("to-e/up/to-e/up", at("d/chain"));
	const char *const names[] = {"d", "d/", "d//e/./", "d/e/..", "d/e/../..", "d/to-e", "d/to-e/up/e",
				     "d/chain", "d/chain/e/up/file", "d/file", "d/file/", "d/file/.", "d/file/..",
				     "d/to-file", "d/to-file/", "d/missing", "d/missing/x", "d/missing/", "d/dangling",
				     "d/loop1", "d/loop1/x", "d/./to-e/../file", "../../../../../../../../..", "/"};
	for (const char *n : names)
		resolve(n, n[0] != '/' && n[0] != '.');
	chdir(at("d/e"));
	const char *const relative[] = {".", "..", "up", "up/to-e", "../file", "up/../..", "nothing", ""};
	for (const char *n : relative)
		resolve(n, false);
	*__errno_location() = 0;
	put(realpath(nullptr, nullptr) ? "null name: a result\n" : "null name: (null)");
	put(*__errno_location() == 22 ? " EINVAL\n" : "\n");
	// mkstemp and mkdtemp: the X's made letters, the file there and open.
	char t[256];
	const char *tmpl = at("tmpXXXXXX");
	size_t n = 0;
	for (; tmpl[n]; ++n)
		t[n] = tmpl[n];
	t[n] = 0;
	int fd = mkstemp(t);
	put("mkstemp: ");
	put(fd >= 0 && letters(t + n - 6, 6) && access(t, 0) == 0 && write(fd, "x", 1) == 1 ? "made\n" : "FAIL\n");
	close(fd);
	for (size_t i = 0; i <= n; ++i)
		t[i] = tmpl[i];
	char *dir = mkdtemp(t);
	put("mkdtemp: ");
	put(dir == t && letters(t + n - 6, 6) && access(t, 0) == 0 && chdir(t) == 0 ? "made\n" : "FAIL\n");
	const char *const bad[] = {"XXXXX", "tmpXXXXX", "tmpXXXXXXy", ""};
	for (const char *b : bad) {
		char c[32];
		size_t k = 0;
		for (; b[k]; ++k)
			c[k] = b[k];
		c[k] = 0;
		*__errno_location() = 0;
		int r = mkstemp(c);
		put("mkstemp \"");
		put(b);
		put("\": ");
		line::num(r);
		put(" errno ");
		line::num(*__errno_location());
		put(mkdtemp(c) ? " mkdtemp: made" : " mkdtemp: (null)");
		put(" ");
		put(c);
		put("\n");
	}
	line::flush();
	return 0;
}
