// SPDX-License-Identifier: MIT
#include "env.hpp"

#ifdef CONSOLE_FENV_OBJECTS
// glibc's environments where they are objects: FE_DFL_ENV (the unit's
// state at start, a NaN's high word over an FPSCR of zero), every trap
// enabled, and non-IEEE mode.
extern "C" const double __fe_dfl_env = __builtin_bit_cast(double, 0xfff8000000000000ull);
extern "C" const double __fe_enabled_env = __builtin_bit_cast(double, 0xfff80000000000f8ull);
extern "C" const double __fe_nonieee_env = __builtin_bit_cast(double, 0xfff8000000000004ull);
#endif
