// SPDX-License-Identifier: MIT
#include "stat.hpp"

using namespace console::sys;

namespace {

constexpr unsigned s_ifmt = 0170000, s_iflnk = 0120000;

// As chmod, of path itself, relative to dirfd, as glibc's: through an
// O_PATH descriptor of it, by its name under /proc; a symbolic link, whose
// mode Linux does not keep, is EOPNOTSUPP.
int chmod_nofollow(int dirfd, const char *path, mode_t mode)
{
	int fd = __openat(dirfd, path, static_cast<int>(o_path | o_nofollow | o_cloexec));
	if (fd < 0)
		return -1;
	stat64_buf st;
	int r = __fstatat64(fd, "", &st, static_cast<int>(at_empty_path));
	if (r == 0 && (st.st_mode & s_ifmt) == s_iflnk) {
		*__errno_location() = static_cast<int>(e_opnotsupp);
		r = -1;
	} else if (r == 0) {
		char name[32];
		r = __chmod(fd_proc_path(name, fd), mode);
		// No /proc: the call cannot be made.
		if (r < 0 && *__errno_location() == e_noent)
			*__errno_location() = static_cast<int>(e_opnotsupp);
	}
	int e = *__errno_location();
	__close(fd);
	*__errno_location() = e;
	return r;
}

} // namespace

// As chmod, path relative to dirfd; with AT_SYMLINK_NOFOLLOW, a symbolic
// link not followed. Other flags are EINVAL.
int __fchmodat(int dirfd, const char *path, mode_t mode, int flags)
{
	if (flags & ~at_symlink_nofollow) {
		*__errno_location() = e_inval;
		return -1;
	}
	if (flags)
		return chmod_nofollow(dirfd, path, mode);
	return static_cast<int>(fd_result(call3(nr_fchmodat, dirfd, reinterpret_cast<long>(path), mode)));
}

CONSOLE_ALIAS(__fchmodat, fchmodat, int)(int, const char *, mode_t, int) CONSOLE_STAT_NOEXCEPT;
