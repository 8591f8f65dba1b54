// SPDX-License-Identifier: MIT
// The hyperbolic functions and their inverses, each against its rows.
#include "rows.hpp"

extern "C" {
// Checks twelve hyperbolic functions against generated rows. hyper.inc is included once per
// function, with a single ROWS_ macro defined so that only that function's block lands in its
// array. run then hands each function and its array to rows::run, when the judge calls the group
// registered at the end.
double sinh(double), cosh(double), tanh(double), asinh(double), acosh(double), atanh(double);
float sinhf(float), coshf(float), tanhf(float), asinhf(float), acoshf(float), atanhf(float);
}

namespace {

// The include supplies only the elements; this opens the array and END closes it.
#define TABLE(name) const rows::one name##_rows[] = {
#define END };

// The #undef after each include matters: with ROWS_sinh left defined, sinh's rows would also enter
// cosh's table and those after it.
TABLE(sinh)
#define ROWS_sinh
#include "hyper.inc"
#undef ROWS_sinh
END TABLE(cosh)
#define ROWS_cosh
#include "hyper.inc"
#undef ROWS_cosh
END TABLE(tanh)
#define ROWS_tanh
#include "hyper.inc"
#undef ROWS_tanh
END TABLE(asinh)
#define ROWS_asinh
#include "hyper.inc"
#undef ROWS_asinh
END TABLE(acosh)
#define ROWS_acosh
#include "hyper.inc"
#undef ROWS_acosh
END TABLE(atanh)
#define ROWS_atanh
#include "hyper.inc"
#undef ROWS_atanh
END TABLE(sinhf)
#define ROWS_sinhf
#include "hyper.inc"
#undef ROWS_sinhf
END TABLE(coshf)
#define ROWS_coshf
#include "hyper.inc"
#undef ROWS_coshf
END TABLE(tanhf)
#define ROWS_tanhf
#include "hyper.inc"
#undef ROWS_tanhf
END TABLE(asinhf)
#define ROWS_asinhf
#include "hyper.inc"
#undef ROWS_asinhf
END TABLE(acoshf)
#define ROWS_acoshf
#include "hyper.inc"
#undef ROWS_acoshf
END TABLE(atanhf)
#define ROWS_atanhf
#include "hyper.inc"
#undef ROWS_atanhf
END

void run()
{
	rows::run("sinh", sinh, sinh_rows);
	rows::run("cosh", cosh, cosh_rows);
	rows::run("tanh", tanh, tanh_rows);
	rows::run("asinh", asinh, asinh_rows);
	rows::run("acosh", acosh, acosh_rows);
	rows::run("atanh", atanh, atanh_rows);
	rows::run("sinhf", sinhf, sinhf_rows);
	rows::run("coshf", coshf, coshf_rows);
	rows::run("tanhf", tanhf, tanhf_rows);
	rows::run("asinhf", asinhf, asinhf_rows);
	rows::run("acoshf", acoshf, acoshf_rows);
	rows::run("atanhf", atanhf, atanhf_rows);
}

judge::group g("hyper", run);

}
