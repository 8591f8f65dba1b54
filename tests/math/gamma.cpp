// SPDX-License-Identifier: MIT
// tgamma and lgamma in double and float (and long double where it is
// double); lgamma's sign as lgamma_r, lgamma and gamma report it.
#include "special.hpp"

extern "C" double tgamma(double), lgamma(double), gamma(double), lgamma_r(double, int *);
extern "C" float tgammaf(float), lgammaf(float), gammaf(float), lgammaf_r(float, int *);
extern "C" long double tgammal(long double), lgammal(long double);
extern "C" int signgam;

namespace {

using special::each;
using special::row;

#define SECTION 1
const row tgamma_rows[] = {
#include "gamma.inc"
};
#undef SECTION
#define SECTION 2
const row tgammaf_rows[] = {
#include "gamma.inc"
};
#undef SECTION
#define SECTION 3
const row lgamma_rows[] = {
#include "gamma.inc"
};
#undef SECTION
#define SECTION 4
const row lgammaf_rows[] = {
#include "gamma.inc"
};
#undef SECTION

// The sign of Gamma x as glibc gives it: -1 at -0 and where Gamma < 0,
// else 1 (poles, infinities and NaN too).
const struct {
	double x;
	int sign;
} signs[] = {
	{0.5, 1}, {0.0, 1}, {-0.0, -1}, {-0.5, -1}, {-1.5, 1}, {-2.5, -1}, {-3.25, 1}, {-1e-300, -1},
	{-1.0, 1}, {-2.0, 1}, {-1e300, 1}, {__builtin_inf(), 1}, {-__builtin_inf(), 1}, {__builtin_nan(""), 1},
	{-171.5, 1}, {-170.5, -1}, {3.0, 1},
};

void run()
{
	each("tgamma", tgamma, tgamma_rows);
	each("tgammaf", tgammaf, tgammaf_rows);
	each("lgamma", lgamma, lgamma_rows);
	each("lgammaf", lgammaf, lgammaf_rows);
	each("gamma", gamma, lgamma_rows);
	each("gammaf", gammaf, lgammaf_rows);
#if __LDBL_MANT_DIG__ == 53
	each<double>("tgammal", [](double x) { return static_cast<double>(tgammal(x)); }, tgamma_rows);
	each<double>("lgammal", [](double x) { return static_cast<double>(lgammal(x)); }, lgamma_rows);
#endif
	for (const auto &s : signs) {
		int r = 0, rf = 0;
		lgamma_r(s.x, &r);
		lgammaf_r(static_cast<float>(s.x), &rf);
		judge::err() = 0;
		judge::want w = {static_cast<double>(s.sign), 0, 0, 0};
		judge::err() = 0;
		judge::integer("lgamma_r sign", r, w, s.x);
		judge::integer("lgammaf_r sign", rf, w, s.x);
		signgam = 0;
		lgamma(s.x);
		judge::err() = 0;
		judge::integer("lgamma signgam", signgam, w, s.x);
		signgam = 0;
		gammaf(static_cast<float>(s.x));
		judge::err() = 0;
		judge::integer("gammaf signgam", signgam, w, s.x);
	}
}

judge::group g("gamma", run);

}
