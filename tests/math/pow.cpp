// SPDX-License-Identifier: MIT
// Powers and roots against their exact values: pow's special cases each
// with each, x near 1 with large y, negative x with integer y, results near
// the ends of the range; cbrt and hypot.
#include "rows.hpp"

extern "C" double pow(double, double);
extern "C" float powf(float, float);
extern "C" double hypot(double, double);
extern "C" float hypotf(float, float);
extern "C" double cbrt(double);
extern "C" float cbrtf(float);

namespace {

const rows::two pow_rows[] = {
#include "pow.inc"
};
const rows::two powf_rows[] = {
#include "powf.inc"
};
const rows::two hypot_rows[] = {
#include "hypot.inc"
};
const rows::two hypotf_rows[] = {
#include "hypotf.inc"
};

const rows::one cbrt_rows[] = {
#include "cbrt.inc"
};
const rows::one cbrtf_rows[] = {
#include "cbrtf.inc"
};

judge::group pow_group("pow", [] { rows::run("pow", pow, pow_rows); });
judge::group powf_group("powf", [] { rows::run("powf", powf, powf_rows); });
judge::group hypot_group("hypot", [] { rows::run("hypot", hypot, hypot_rows); });
judge::group hypotf_group("hypotf", [] { rows::run("hypotf", hypotf, hypotf_rows); });
judge::group cbrt_group("cbrt", [] { rows::run("cbrt", cbrt, cbrt_rows); });
judge::group cbrtf_group("cbrtf", [] { rows::run("cbrtf", cbrtf, cbrtf_rows); });

}
