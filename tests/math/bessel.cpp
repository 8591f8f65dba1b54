// SPDX-License-Identifier: MIT
// The Bessel functions j0, j1, jn, y0, y1, yn in double and float (and
// long double where it is double).
#include "special.hpp"

extern "C" {
double j0(double), j1(double), y0(double), y1(double), jn(int, double), yn(int, double);
float j0f(float), j1f(float), y0f(float), y1f(float), jnf(int, float), ynf(int, float);
long double j0l(long double), j1l(long double), y0l(long double), y1l(long double);
long double jnl(int, long double), ynl(int, long double);
}

namespace {

using special::each;
using special::row;
using special::row2;

// One include file holds all twelve tables, and SECTION picks the one that lands here: odd numbers
// are double rows, even ones the float rows of the same function. The numbers must agree with
// those gen/bessel.cpp prints. The #undef after each table lets the next #define give another
// number without redefining the macro.
#define SECTION 1
const row j0_rows[] = {
#include "bessel.inc"
};
#undef SECTION
#define SECTION 2
const row j0f_rows[] = {
#include "bessel.inc"
};
#undef SECTION
#define SECTION 3
const row j1_rows[] = {
#include "bessel.inc"
};
#undef SECTION
#define SECTION 4
const row j1f_rows[] = {
#include "bessel.inc"
};
#undef SECTION
#define SECTION 5
const row y0_rows[] = {
#include "bessel.inc"
};
#undef SECTION
#define SECTION 6
const row y0f_rows[] = {
#include "bessel.inc"
};
#undef SECTION
#define SECTION 7
const row y1_rows[] = {
#include "bessel.inc"
};
#undef SECTION
#define SECTION 8
const row y1f_rows[] = {
#include "bessel.inc"
};
#undef SECTION
// From here the rows carry an order before x, hence row2.
#define SECTION 9
const row2 jn_rows[] = {
#include "bessel.inc"
};
#undef SECTION
#define SECTION 10
const row2 jnf_rows[] = {
#include "bessel.inc"
};
#undef SECTION
#define SECTION 11
const row2 yn_rows[] = {
#include "bessel.inc"
};
#undef SECTION
#define SECTION 12
const row2 ynf_rows[] = {
#include "bessel.inc"
};
#undef SECTION

void run()
{
	// Name, function and table are paired by hand: both precisions share the row type, so it does
	// not guard against a float table given to a double function.
	each("j0", j0, j0_rows);
	each("j0f", j0f, j0f_rows);
	each("j1", j1, j1_rows);
	each("j1f", j1f, j1f_rows);
	each("y0", y0, y0_rows);
	each("y0f", y0f, y0f_rows);
	each("y1", y1, y1_rows);
	each("y1f", y1f, y1f_rows);
	each("jn", jn, jn_rows);
	each("jnf", jnf, jnf_rows);
	each("yn", yn, yn_rows);
	each("ynf", ynf, ynf_rows);
#if __LDBL_MANT_DIG__ == 53
	// With a 53-bit long double the casts lose nothing, so the double rows serve unchanged. The
	// lambda only adapts the signature.
	each<double>("j0l", [](double x) { return static_cast<double>(j0l(x)); }, j0_rows);
	each<double>("j1l", [](double x) { return static_cast<double>(j1l(x)); }, j1_rows);
	each<double>("y0l", [](double x) { return static_cast<double>(y0l(x)); }, y0_rows);
	each<double>("y1l", [](double x) { return static_cast<double>(y1l(x)); }, y1_rows);
	each<double>("jnl", [](int n, double x) { return static_cast<double>(jnl(n, x)); }, jn_rows);
	each<double>("ynl", [](int n, double x) { return static_cast<double>(ynl(n, x)); }, yn_rows);
#endif
}

judge::group g("bessel", run);

}
