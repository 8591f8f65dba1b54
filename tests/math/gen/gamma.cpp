// SPDX-License-Identifier: MIT
// tgamma and lgamma in double and float, one section each (SECTION 1..4).
#include "special.hpp"
#include <cmath>
#include <cstdio>

namespace {

// Prints the tables for tgamma and lgamma in one group, and a listing of high-precision constants
// split into doubles in another. inputs shapes its list by type and function; make runs it four
// times and puts each pass in its own SECTION branch, so an includer gets one table. constants
// reuses two MPFR variables throughout and leaves the splitting to dd, so the order of its steps
// matters.
int lgam(mpfr_ptr v, mpfr_srcptr x, mpfr_rnd_t r)
{
	// mpfr_lgamma wants a place for Gamma's sign; the rows hold only log|Gamma|, so it is dropped.
	int s;
	return mpfr_lgamma(v, &s, x, r);
}

std::vector<double> inputs(bool fl, bool log)
{
	std::vector<double> v = gen::edges();
	double top = fl ? 36 : 172;
	// lgamma grows about as x(ln x - 1): 4e36 gives some 3.33e38, just inside float's range, and
	// 3e305 some 2.1e308, past double's.
	if (log)
		top = fl ? 4e36 : 3e305;
	for (double x : gen::spread(11, 200, 0x1p-40, top, false))
		v.push_back(x);
	// Negative non-integers, down to where Gamma underflows.
	for (double x : gen::spread(12, 120, 0x1p-20, fl ? 50 : 200, false))
		v.push_back(-x);
	// Near the poles, and near 1 and 2, where lgamma is 0.
	for (int n : {1, 2, 3, 7, 20, 100, 170})
		for (double d : {0x1p-30, 0x1p-12, 0.25})
			if (!fl || n < 40)
				v.push_back(-n - d), v.push_back(-n + d);
	// Doubles lie twice as dense below 1 as above, hence the halved step down: k = 52 gives 1's
	// two neighbours, 1 + 2^-52 and 1 - 2^-53.
	for (int k : {4, 9, 15, 25, 40, 52})
		for (double c : {1.0, 2.0})
			v.push_back(c + std::ldexp(1, -k)), v.push_back(c - std::ldexp(1, -k - 1));
	for (double x : {0.5, 1.5, 2.5, 3.0, 10.0, 24.0, 35.0, 35.04, 171.0, 171.6, 171.7, -0.5, -1.5, -2.4570247, -2.4571,
		     -2.457, -3.1435, -2.74, -172.5, -175.5, -177.5, -178.5, -38.5, -41.5, 1e-30, -1e-30, 0x1p-70, 0x1p-1030,
		     -0x1p-1030, 1e17, 4e36, 1e37, 1e306, -1e306, -0x1.ab84c36dbf73ap+51, -0x1.0000000000001p+51,
		     -0x1.0000000000003p+51, 0x1.0000000000001p+51})
		v.push_back(x);
	// Both sides of lgamma's first zeros below 0, and a millionth off them.
	for (double c : {-2.457, -2.747, -3.1435, -3.9552, -4.0391, -4.9996})
		if (log) {
			double z = gen::zero(lgam, c - 0.0003, c + 0.0003, fl);
			v.push_back(z);
			// For float the step is taken in float, since a double's step would vanish when make
			// narrows the value.
			for (double to : {-1e30, 1e30})
				v.push_back(fl ? std::nextafter(static_cast<float>(z), static_cast<float>(to)) : std::nextafter(z, to));
			v.push_back(z + 1e-6);
		}
	return v;
}

void make()
{
	std::printf("// SPDX-License-Identifier: MIT\n// Made by tests/math/gen: gen gamma\n");
	std::printf("#if SECTION == 1\n");
	for (double x : inputs(false, false))
		gen::row(mpfr_gamma, ::tgamma, x);
	std::printf("#elif SECTION == 2\n");
	for (double x : inputs(true, false))
		gen::row(mpfr_gamma, ::tgammaf, static_cast<float>(x));
	std::printf("#elif SECTION == 3\n");
	for (double x : inputs(false, true))
		gen::row(lgam, ::lgamma, x);
	std::printf("#elif SECTION == 4\n");
	for (double x : inputs(true, true))
		gen::row(lgam, ::lgammaf, static_cast<float>(x));
	std::printf("#endif\n");
}

gen::group g("gamma", make);

}

namespace {

// The constants of runtime/math/special.hpp: gen special.
void dd(const char *name, mpfr_srcptr v)
{
	mpfr_t r;
	mpfr_init2(r, 400);
	double hi = mpfr_get_d(v, MPFR_RNDN);
	mpfr_sub_d(r, v, hi, MPFR_RNDN);
	std::printf("%s = {%a, %a}\n", name, hi, mpfr_get_d(r, MPFR_RNDN));
	mpfr_clear(r);
}

void constants()
{
	mpfr_t v, t;
	// The last loop takes 40 words of 32 bits, 1280 bits of 2/pi, so the precision must exceed
	// that.
	mpfr_inits2(1400, v, t, (mpfr_ptr)nullptr);
	mpfr_const_pi(v, MPFR_RNDN);
	dd("pi", v);
	mpfr_const_log2(v, MPFR_RNDN);
	dd("ln2", v);
	mpfr_const_euler(v, MPFR_RNDN);
	dd("euler", v);
	mpfr_const_pi(t, MPFR_RNDN);
	mpfr_log(v, t, MPFR_RNDN);
	dd("logpi", v);
	mpfr_mul_2ui(t, t, 1, MPFR_RNDN);
	mpfr_log(v, t, MPFR_RNDN);
	mpfr_div_2ui(v, v, 1, MPFR_RNDN);
	dd("hlog2pi", v);
	mpfr_const_pi(t, MPFR_RNDN);
	mpfr_sqrt(t, t, MPFR_RNDN);
	mpfr_ui_div(v, 2, t, MPFR_RNDN);
	dd("twoosqrtpi", v);
	mpfr_const_pi(t, MPFR_RNDN);
	mpfr_ui_div(v, 2, t, MPFR_RNDN);
	dd("twoopi", v);
	std::printf("inverse factorials:\n");
	mpfr_set_ui(v, 1, MPFR_RNDN);
	for (unsigned k = 1; k <= 7; ++k) {
		mpfr_div_ui(v, v, k, MPFR_RNDN);
		if (k >= 3)
			dd("", v);
	}
	// Taylor coefficients of lgamma about 1, zeta(k)/k, then about 2, (zeta(k) - 1)/k, negated for
	// odd k.
	for (int one = 1; one >= 0; --one) {
		std::printf("zeta%d:\n", 2 - one);
		for (unsigned k = 2; k <= (one ? 14 : 56); ++k) {
			mpfr_zeta_ui(v, k, MPFR_RNDN);
			mpfr_sub_ui(v, v, 1 - one, MPFR_RNDN);
			mpfr_div_ui(v, v, k, MPFR_RNDN);
			if (k & 1)
				mpfr_neg(v, v, MPFR_RNDN);
			dd("", v);
		}
	}
	std::printf("twoopi_bits:");
	mpfr_const_pi(t, MPFR_RNDN);
	mpfr_ui_div(v, 2, t, MPFR_RNDN);
	for (int i = 0; i < 40; ++i) {
		// Lifts the next 32 bits above the point; subtracting them afterwards keeps v below 1, so
		// the next word fits 32 bits too.
		mpfr_mul_2ui(v, v, 32, MPFR_RNDN);
		unsigned long w = mpfr_get_ui(v, MPFR_RNDZ);
		mpfr_sub_ui(v, v, w, MPFR_RNDN);
		std::printf("%s0x%08lx,", i % 6 ? " " : "\n", w);
	}
	std::printf("\n");
	mpfr_clears(v, t, (mpfr_ptr)nullptr);
}

gen::group s("special", constants);

}
