// SPDX-License-Identifier: MIT
// struct statvfs64 into a struct statvfs of 32-bit counts, as glibc's: a
// count past 32 bits is EOVERFLOW.
#pragma once

#include "statvfs.hpp"

namespace {

#ifndef CONSOLE_STATVFS64
inline int statvfs_narrow(int r, const struct statvfs64 &w, struct statvfs *to)
{
	if (r < 0)
		return r;
	const unsigned long long counts[] = {w.f_blocks, w.f_bfree, w.f_bavail, w.f_files, w.f_ffree, w.f_favail};
	statvfs_count *into[] = {&to->f_blocks, &to->f_bfree, &to->f_bavail, &to->f_files, &to->f_ffree, &to->f_favail};
	for (auto c : counts)
		if (c >> 32 && ~c) {
			*__errno_location() = static_cast<int>(console::sys::e_overflow);
			return -1;
		}
	*to = statvfs{};
	for (int i = 0; i < 6; ++i)
		*into[i] = static_cast<statvfs_count>(counts[i]);
	to->f_bsize = w.f_bsize;
	to->f_frsize = w.f_frsize;
	to->f_fsid = w.f_fsid;
	to->f_flag = w.f_flag;
	to->f_namemax = w.f_namemax;
	return 0;
}
#endif

// statvfs or fstatvfs (through wide, their 64 names) of a into *to.
template <class A> int statvfs_of(int (*wide)(A, struct statvfs64 *), A a, struct statvfs *to)
{
#ifdef CONSOLE_STATVFS64
	return wide(a, to);
#else
	struct statvfs64 w;
	return statvfs_narrow(wide(a, &w), w, to);
#endif
}

} // namespace
