// SPDX-License-Identifier: MIT
// The environment: the start-up's envp until a change makes an array of the
// runtime's own. environ is glibc's other name for it.
#include "env.hpp"

char **__environ;
extern "C" [[gnu::alias("__environ")]] char **environ;
extern "C" [[gnu::alias("__environ")]] char **_environ;
