// SPDX-License-Identifier: MIT
// Only its address matters: this program is its one shared object.
extern "C" const char __dso_handle = 0;
