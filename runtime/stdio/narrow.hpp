// SPDX-License-Identifier: MIT
// A position for a type that may be narrower than the file's offset.
#pragma once

#include "stdio.hpp"

#if __has_include(<asm/errno.h>)
#include <asm/errno.h>
#else
#define EOVERFLOW 75
#endif

namespace {

// pos as a T, or -1 with EOVERFLOW where it does not fit.
template <class T> T narrow(off64_t pos)
{
	if (static_cast<T>(pos) != pos) {
		set_errno(EOVERFLOW);
		return -1;
	}
	return static_cast<T>(pos);
}

} // namespace
