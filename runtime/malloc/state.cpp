// SPDX-License-Identifier: MIT
#include "heap.hpp"

heap::state __console_heap;
