// SPDX-License-Identifier: MIT
// The absolute name of a file, every "." and ".." taken away and every
// symbolic link followed, as glibc's: each component read as a link in
// turn (not a link, EINVAL, is a name to keep), at most 40 links; where a
// component is missing or barred (ENOENT, EACCES), what was resolved so far
// in buf, as glibc 2.36 has it now. buf has PATH_MAX bytes; null, the
// result is malloc'd to its size.
#include "fd.hpp"

extern "C" {
void *malloc(size_t);
}

namespace {

constexpr size_t path_max = 4096;

size_t length(const char *s)
{
	size_t n = 0;
	while (s[n])
		++n;
	return n;
}

void copy(char *d, const char *s, size_t n)
{
	for (size_t i = 0; i < n; ++i)
		d[i] = s[i];
}

// Whether what follows a component names a folder of it: a trailing '/',
// "/." or "/.." after slashes.
bool needs_dir(const char *end)
{
	while (*end == '/') {
		do
			++end;
		while (*end == '/');
		switch (*end++) {
		default:
			return false;
		case 0:
			return true;
		case '.':
			break;
		}
		if (!*end || (*end == '.' && (!end[1] || end[1] == '/')))
			return true;
	}
	return false;
}

} // namespace

extern "C" char *realpath(const char *name, char *resolved)
{
	int *err = __errno_location();
	if (!name) {
		*err = 22;
		return nullptr;
	}
	if (!*name) {
		*err = 2;
		return nullptr;
	}
	// The result, then the rest of the name with links spliced in, then
	// each link's text.
	char rname[path_max + 2], extra[2 * path_max + 2], link[path_max + 1];
	char *dest;
	const char *start;
	bool failed = true;
	int links = 0;
	if (*name != '/') {
		if (!__getcwd(rname, path_max)) {
			dest = rname;
			goto error;
		}
		dest = rname + length(rname);
		start = name;
	} else {
		rname[0] = '/';
		dest = rname + 1;
		start = name;
	}
	for (const char *end; *start; start = end) {
		while (*start == '/')
			++start;
		for (end = start; *end && *end != '/'; ++end) {
		}
		size_t n = static_cast<size_t>(end - start);
		if (n == 0)
			break;
		if (n == 1 && start[0] == '.')
			continue;
		if (n == 2 && start[0] == '.' && start[1] == '.') {
			if (dest > rname + 1)
				for (--dest; dest > rname && dest[-1] != '/'; --dest) {
				}
			continue;
		}
		if (dest[-1] != '/')
			*dest++ = '/';
		if (static_cast<size_t>(dest - rname) + n >= path_max) {
			*err = 36;	// ENAMETOOLONG
			goto error;
		}
		copy(dest, start, n);
		dest += n;
		*dest = 0;
		ssize_t got = __readlink(rname, link, path_max);
		if (got >= 0) {
			if (++links > 40) {
				*err = 40;	// ELOOP
				goto error;
			}
			size_t k = static_cast<size_t>(got), rest = length(end);
			if (k + rest >= sizeof extra) {
				*err = 36;
				goto error;
			}
			// The link's text, then what was left: moved first, as it
			// may lie in extra itself.
			char *to = extra + k;
			if (to > end)
				for (size_t i = rest + 1; i-- > 0;)
					to[i] = end[i];
			else
				for (size_t i = 0; i <= rest; ++i)
					to[i] = end[i];
			copy(extra, link, k);
			end = extra;
			if (link[0] == '/') {
				dest = rname + 1;
			} else if (dest > rname + 1) {
				for (--dest; dest > rname && dest[-1] != '/'; --dest) {
				}
			}
		} else if (needs_dir(end)) {
			// Not a link (or not there): what follows needs a folder.
			dest[0] = '/', dest[1] = '.', dest[2] = 0;
			bool dir = __faccessat(-100, rname, 0, 0x200) == 0;	// AT_EACCESS
			*dest = 0;
			if (!dir)
				goto error;
		} else if (*err != 22) {
			goto error;
		}
	}
	if (dest > rname + 1 && dest[-1] == '/')
		--dest;
	failed = false;
error:
	*dest++ = 0;
	size_t size = static_cast<size_t>(dest - rname);
	if (resolved) {
		if (size <= path_max && (!failed || *err == 2 || *err == 13))
			copy(resolved, rname, size);
		return failed ? nullptr : resolved;
	}
	if (failed)
		return nullptr;
	char *r = static_cast<char *>(malloc(size));
	if (!r) {
		*err = 12;
		return nullptr;
	}
	copy(r, rname, size);
	return r;
}
