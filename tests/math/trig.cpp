// SPDX-License-Identifier: MIT
// The trigonometric functions, each against its rows; sincos against sin's
// and cos's, which share their inputs.
#include "judge.hpp"

extern "C" {
double sin(double), cos(double), tan(double), asin(double), acos(double), atan(double);
double atan2(double, double);
float sinf(float), cosf(float), tanf(float), asinf(float), acosf(float), atanf(float);
float atan2f(float, float);
void sincos(double, double *, double *);
void sincosf(float, float *, float *);
}

namespace {

struct row {
	double x;
	judge::want w;
};

struct row2 {
	double y, x;
	judge::want w;
};

#define TABLE(name, type) \
	const type name##_rows[] = {
#define END };

TABLE(sin, row)
#define ROWS_sin
#include "trig.inc"
#undef ROWS_sin
END TABLE(cos, row)
#define ROWS_cos
#include "trig.inc"
#undef ROWS_cos
END TABLE(tan, row)
#define ROWS_tan
#include "trig.inc"
#undef ROWS_tan
END TABLE(asin, row)
#define ROWS_asin
#include "trig.inc"
#undef ROWS_asin
END TABLE(acos, row)
#define ROWS_acos
#include "trig.inc"
#undef ROWS_acos
END TABLE(atan, row)
#define ROWS_atan
#include "trig.inc"
#undef ROWS_atan
END TABLE(atan2, row2)
#define ROWS_atan2
#include "trig.inc"
#undef ROWS_atan2
END TABLE(sinf, row)
#define ROWS_sinf
#include "trig.inc"
#undef ROWS_sinf
END TABLE(cosf, row)
#define ROWS_cosf
#include "trig.inc"
#undef ROWS_cosf
END TABLE(tanf, row)
#define ROWS_tanf
#include "trig.inc"
#undef ROWS_tanf
END TABLE(asinf, row)
#define ROWS_asinf
#include "trig.inc"
#undef ROWS_asinf
END TABLE(acosf, row)
#define ROWS_acosf
#include "trig.inc"
#undef ROWS_acosf
END TABLE(atanf, row)
#define ROWS_atanf
#include "trig.inc"
#undef ROWS_atanf
END TABLE(atan2f, row2)
#define ROWS_atan2f
#include "trig.inc"
#undef ROWS_atan2f
END

template <class T, unsigned N> void one(const char *name, T (*f)(T), const row (&rows)[N])
{
	for (unsigned i = 0; i < N; i += judge::every) {
		judge::err() = 0;
		judge::result(name, f(static_cast<T>(rows[i].x)), rows[i].w, rows[i].x);
	}
}

template <class T, unsigned N> void two(const char *name, T (*f)(T, T), const row2 (&rows)[N])
{
	for (unsigned i = 0; i < N; i += judge::every) {
		judge::err() = 0;
		T y = static_cast<T>(rows[i].y), x = static_cast<T>(rows[i].x);
		judge::result(name, f(y, x), rows[i].w, rows[i].y, rows[i].x, 2);
	}
}

// sincos: both results of one call, each against its own function's row.
template <class T, unsigned N> void both(const char *name, void (*f)(T, T *, T *), const row (&s)[N], const row (&c)[N])
{
	for (unsigned i = 0; i < N; i += judge::every) {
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
	one("sin", sin, sin_rows);
	one("cos", cos, cos_rows);
	one("tan", tan, tan_rows);
	one("asin", asin, asin_rows);
	one("acos", acos, acos_rows);
	one("atan", atan, atan_rows);
	two("atan2", atan2, atan2_rows);
	both("sincos", sincos, sin_rows, cos_rows);
	one("sinf", sinf, sinf_rows);
	one("cosf", cosf, cosf_rows);
	one("tanf", tanf, tanf_rows);
	one("asinf", asinf, asinf_rows);
	one("acosf", acosf, acosf_rows);
	one("atanf", atanf, atanf_rows);
	two("atan2f", atan2f, atan2f_rows);
	both("sincosf", sincosf, sinf_rows, cosf_rows);
}

judge::group g("trig", run);

}
