// SPDX-License-Identifier: MIT
#include "runtime.hpp"

const char *__console_argv0;
