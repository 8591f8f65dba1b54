// SPDX-License-Identifier: MIT
// The shift a family's fenv.hpp gives a field its unit lacks (fenv-word.hpp).
#pragma once

namespace __console::fenv {
constexpr int none = 64;
}
