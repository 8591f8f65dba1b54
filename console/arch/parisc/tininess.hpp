// SPDX-License-Identifier: MIT
// Whether glibc judges a result tiny after rounding here, as its
// tininess.h says: after.
#pragma once

namespace __console {
constexpr bool tiny_after_rounding = true;
}
