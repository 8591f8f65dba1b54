// SPDX-License-Identifier: MIT
#include "new.hpp"

const std::nothrow_t std::nothrow{};
