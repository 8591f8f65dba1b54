// SPDX-License-Identifier: MIT
// The exponentials against their exact values: the ends of the range,
// subnormal results, near 0.
#include "rows.hpp"

// Gives each function a table and a group of its own, whose lambda hands the name, the function
// and the table to rows::run.
extern "C" double exp(double);
extern "C" float expf(float);
extern "C" double exp2(double);
extern "C" float exp2f(float);
extern "C" double exp10(double);
extern "C" float exp10f(float);
extern "C" double expm1(double);
extern "C" float expm1f(float);

namespace {

const rows::one exp_rows[] = {
#include "exp.inc"
};
const rows::one expf_rows[] = {
#include "expf.inc"
};
const rows::one exp2_rows[] = {
#include "exp2.inc"
};
const rows::one exp2f_rows[] = {
#include "exp2f.inc"
};
const rows::one exp10_rows[] = {
#include "exp10.inc"
};
const rows::one exp10f_rows[] = {
#include "exp10f.inc"
};
// Near 0 these rows need values of their own: for x = 1e-20, exp rounds to 1, so exp less 1 would
// give 0 where expm1 is about 1e-20.
const rows::one expm1_rows[] = {
#include "expm1.inc"
};
const rows::one expm1f_rows[] = {
#include "expm1f.inc"
};

// rows::one serves double and float tables alike, so the type does not tell them apart, and each
// line must name a matching function and table.
judge::group exp_group("exp", [] { rows::run("exp", exp, exp_rows); });
judge::group expf_group("expf", [] { rows::run("expf", expf, expf_rows); });
judge::group exp2_group("exp2", [] { rows::run("exp2", exp2, exp2_rows); });
judge::group exp2f_group("exp2f", [] { rows::run("exp2f", exp2f, exp2f_rows); });
judge::group exp10_group("exp10", [] { rows::run("exp10", exp10, exp10_rows); });
judge::group exp10f_group("exp10f", [] { rows::run("exp10f", exp10f, exp10f_rows); });
judge::group expm1_group("expm1", [] { rows::run("expm1", expm1, expm1_rows); });
judge::group expm1f_group("expm1f", [] { rows::run("expm1f", expm1f, expm1f_rows); });

}
