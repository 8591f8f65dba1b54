// SPDX-License-Identifier: MIT
// A position for a type that may be narrower than the file's offset.
#pragma once

#include "stdio.hpp"

namespace {

// pos as a T, or -1 with EOVERFLOW where it does not fit.
template <class T> T narrow(off64_t pos)
{
	if (static_cast<T>(pos) != pos) {
		set_errno(console::sys::e_overflow);
		return -1;
	}
	return static_cast<T>(pos);
}

} // namespace
