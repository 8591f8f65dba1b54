// SPDX-License-Identifier: MIT
#include "dir.hpp"

using namespace console::sys;

// As readdir64, into struct dirent: where it is 32-bit, an inode past it is
// EOVERFLOW, as glibc's. Its d_off, which only seekdir would read, is cut
// to 32 bits: a 64-bit kernel under an emulator gives 64-bit ones.
dirent *__readdir(DIR *d)
{
	dirent64 *e = __readdir64(d);
#ifdef CONSOLE_DIRENT_RECORD
	return static_cast<dirent *>(e);
#else
	if (!e)
		return nullptr;
	dirent &to = d->entry;
	to.d_ino = static_cast<unsigned long>(e->d_ino);
	if (to.d_ino != e->d_ino) {
		*__errno_location() = static_cast<int>(e_overflow);
		return nullptr;
	}
	to.d_off = static_cast<long>(e->d_off);
	to.d_type = e->d_type;
	size_t n = 0;
	while ((to.d_name[n] = e->d_name[n]))
		++n;
	to.d_reclen = static_cast<unsigned short>((__builtin_offsetof(dirent, d_name) + n + 1 + 3) & ~3u);
	return &to;
#endif
}

CONSOLE_ALIAS(__readdir, readdir, dirent *)(DIR *);
