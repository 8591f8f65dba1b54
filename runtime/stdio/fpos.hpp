// SPDX-License-Identifier: MIT
// fpos_t and fpos64_t as glibc lays them out: the offset, then a
// conversion state, which is always the initial one here.
#pragma once

#include "narrow.hpp"

namespace {

template <class T> struct position {
	T pos;
	int state[2];
};

} // namespace
