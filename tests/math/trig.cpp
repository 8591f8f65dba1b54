// SPDX-License-Identifier: MIT
// The trigonometric functions, each against its rows; sincos against sin's
// and cos's, which share their inputs.
#include "rows.hpp"

extern "C" {
// Each name has a single signature here, so rows::run can deduce T from the function passed; with
// overloads for float and double, T would stay undeduced.
double sin(double), cos(double), tan(double), asin(double), acos(double), atan(double);
double atan2(double, double);
float sinf(float), cosf(float), tanf(float), asinf(float), acosf(float), atanf(float);
float atan2f(float, float);
void sincos(double, double *, double *);
void sincosf(float, float *, float *);
}

namespace {

// TABLE(sin, rows::one) opens const rows::one sin_rows[] = { and END closes it, so a line such as
// END TABLE(cos, rows::one) ends one array and starts the next.
#define TABLE(name, type) \
	const type name##_rows[] = {
#define END };

// trig.inc is included once per table, with just that table's ROWS_ macro defined; the #undef
// keeps it from still being set at the next include.
TABLE(sin, rows::one)
#define ROWS_sin
#include "trig.inc"
#undef ROWS_sin
END TABLE(cos, rows::one)
#define ROWS_cos
#include "trig.inc"
#undef ROWS_cos
END TABLE(tan, rows::one)
#define ROWS_tan
#include "trig.inc"
#undef ROWS_tan
END TABLE(asin, rows::one)
#define ROWS_asin
#include "trig.inc"
#undef ROWS_asin
END TABLE(acos, rows::one)
#define ROWS_acos
#include "trig.inc"
#undef ROWS_acos
END TABLE(atan, rows::one)
#define ROWS_atan
#include "trig.inc"
#undef ROWS_atan
END TABLE(atan2, rows::two)
#define ROWS_atan2
#include "trig.inc"
#undef ROWS_atan2
END TABLE(sinf, rows::one)
#define ROWS_sinf
#include "trig.inc"
#undef ROWS_sinf
END TABLE(cosf, rows::one)
#define ROWS_cosf
#include "trig.inc"
#undef ROWS_cosf
END TABLE(tanf, rows::one)
#define ROWS_tanf
#include "trig.inc"
#undef ROWS_tanf
END TABLE(asinf, rows::one)
#define ROWS_asinf
#include "trig.inc"
#undef ROWS_asinf
END TABLE(acosf, rows::one)
#define ROWS_acosf
#include "trig.inc"
#undef ROWS_acosf
END TABLE(atanf, rows::one)
#define ROWS_atanf
#include "trig.inc"
#undef ROWS_atanf
END TABLE(atan2f, rows::two)
#define ROWS_atan2f
#include "trig.inc"
#undef ROWS_atan2f
END

// sincos: both results of one call, each against its own function's row.
template <class T, unsigned N> void both(const char *name, void (*f)(T, T *, T *), const rows::one (&s)[N], const rows::one (&c)[N])
{
	// Both arrays share N, so tables of different lengths do not compile. That row i holds the
	// same argument in both is not checked here.
	for (unsigned i = 0; i < N; i += judge::every) {
		// Only the sine row's x reaches the call; c[i].x is just what the judge is told for the
		// cosine.
		T x = static_cast<T>(s[i].x), sv, cv;
		judge::err() = 0;
		f(x, &sv, &cv);
		int e = judge::err();
		judge::result(name, sv, s[i].w, s[i].x);
		judge::err() = e;
		judge::result(name, cv, c[i].w, c[i].x);
	}
}

void run()
{
	rows::run("sin", sin, sin_rows);
	rows::run("cos", cos, cos_rows);
	rows::run("tan", tan, tan_rows);
	rows::run("asin", asin, asin_rows);
	rows::run("acos", acos, acos_rows);
	rows::run("atan", atan, atan_rows);
	// The rows::two table and the two-argument function pick the other rows::run overload, which
	// passes x and y in that order: atan2(x, y) in the row's naming.
	rows::run("atan2", atan2, atan2_rows);
	both("sincos", sincos, sin_rows, cos_rows);
	rows::run("sinf", sinf, sinf_rows);
	rows::run("cosf", cosf, cosf_rows);
	rows::run("tanf", tanf, tanf_rows);
	rows::run("asinf", asinf, asinf_rows);
	rows::run("acosf", acosf, acosf_rows);
	rows::run("atanf", atanf, atanf_rows);
	rows::run("atan2f", atan2f, atan2f_rows);
	both("sincosf", sincosf, sinf_rows, cosf_rows);
}

// One group covers all the tables, so the name given to each run call is what tells the functions
// apart in a failure.
judge::group g("trig", run);

}
