// SPDX-License-Identifier: MIT
// The logarithms against their exact values: near 1, subnormal and negative
// arguments, exact results.
#include "rows.hpp"

// Holds eight logarithm functions to tables of exact values. Each table is a rows::one array
// filled from its own .inc, and each judge::group pairs a name with a function that hands routine
// and table to rows::run, which clears errno, makes the call and passes the result to the judge.
extern "C" double log(double);
extern "C" float logf(float);
extern "C" double log2(double);
extern "C" float log2f(float);
extern "C" double log10(double);
extern "C" float log10f(float);
extern "C" double log1p(double);
extern "C" float log1pf(float);

namespace {

const rows::one log_rows[] = {
#include "log.inc"
};
const rows::one logf_rows[] = {
#include "logf.inc"
};
const rows::one log2_rows[] = {
#include "log2.inc"
};
const rows::one log2f_rows[] = {
#include "log2f.inc"
};
const rows::one log10_rows[] = {
#include "log10.inc"
};
const rows::one log10f_rows[] = {
#include "log10f.inc"
};
const rows::one log1p_rows[] = {
#include "log1p.inc"
};
const rows::one log1pf_rows[] = {
#include "log1pf.inc"
};

// The lambda captures nothing, so it converts to the plain void (*)() a group takes; log and
// log_rows need no capture, being at namespace scope.
judge::group log_group("log", [] { rows::run("log", log, log_rows); });
judge::group logf_group("logf", [] { rows::run("logf", logf, logf_rows); });
judge::group log2_group("log2", [] { rows::run("log2", log2, log2_rows); });
judge::group log2f_group("log2f", [] { rows::run("log2f", log2f, log2f_rows); });
judge::group log10_group("log10", [] { rows::run("log10", log10, log10_rows); });
judge::group log10f_group("log10f", [] { rows::run("log10f", log10f, log10f_rows); });
judge::group log1p_group("log1p", [] { rows::run("log1p", log1p, log1p_rows); });
judge::group log1pf_group("log1pf", [] { rows::run("log1pf", log1pf, log1pf_rows); });

}
