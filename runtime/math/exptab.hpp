// SPDX-License-Identifier: MIT
// Made by tests/math/gen (its group exptab.hpp), with MPFR.
#pragma once

// 2^(j/128) = hi (1 + tail) as {tail, hi}, for j in [0, 128).
extern "C" const double __console_exp2_128[128][2];
// The logarithm's buckets of z by its bits from log_base in steps of 2^45:
// {invc, hi, lo}, invc ~ 1/z to 10 bits, log(1/invc) = hi + lo, hi to 2^-42.
extern "C" const double __console_log_128[128][3];

namespace __console::math {

// Constants as hi + lo, hi short enough that a small integer times it is exact.
constexpr double ln2_hi = 0x1.62e42fefa38p-1, ln2_lo = 0x1.ef35793c7673p-45;
constexpr double ln2_128_hi = 0x1.62e42fefcp-8, ln2_128_lo = -0x1.c610ca86c3899p-44;
constexpr double inv_ln2_128_hi = 0x1.71547652b82fep+7, inv_ln2_128_lo = 0x1.777d0ffda0d24p-49;
constexpr double inv_ln2_hi = 0x1.71547652b82fep+0, inv_ln2_lo = 0x1.777d0ffda0d24p-56;
constexpr double ln10_hi = 0x1.26bb1bbb55516p+1, ln10_lo = -0x1.f48ad494ea3e9p-53;
constexpr double inv_ln10_hi = 0x1.bcb7b1526e50ep-2, inv_ln10_lo = 0x1.95355baaafad3p-57;

constexpr unsigned long long log_base = 0x3fe6900000000000;

}
