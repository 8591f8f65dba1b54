// SPDX-License-Identifier: MIT
// The trigonometric and hyperbolic functions' constants, from MPFR:
//   ./gen trig-tables >runtime/math/trigtab.hpp
#include "gen.hpp"
#include <cstdio>

namespace {

constexpr mpfr_prec_t prec = 2048;

// v's nearest double, and the nearest double to the rest.
void pair(mpfr_srcptr v, double &hi, double &lo)
{
	mpfr_t r;
	mpfr_init2(r, prec);
	hi = mpfr_get_d(v, MPFR_RNDN);
	mpfr_sub_d(r, v, hi, MPFR_RNDN);
	lo = mpfr_get_d(r, MPFR_RNDN);
	mpfr_clear(r);
}

// v's first bits bits, truncated, as a double; v less them in t.
double head(mpfr_ptr t, mpfr_srcptr v, int bits)
{
	mpfr_t h;
	mpfr_init2(h, bits);
	mpfr_set(h, v, MPFR_RNDZ);
	mpfr_sub(t, v, h, MPFR_RNDN);
	double d = mpfr_get_d(h, MPFR_RNDN);
	mpfr_clear(h);
	return d;
}

void named(const char *name, double d) { std::printf("constexpr double %s = %a;\n", name, d); }

void named(const char *name, mpfr_srcptr v)
{
	double hi, lo;
	pair(v, hi, lo);
	std::printf("constexpr double %s_hi = %a, %s_lo = %a;\n", name, hi, name, lo);
}

// fn(j * scale + offset) for j in [from, to], as {hi, lo} rows.
void table(const char *name, int from, int to, double scale, double offset, int (*fn)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t))
{
	mpfr_t a, v;
	mpfr_inits2(prec, a, v, (mpfr_ptr)nullptr);
	std::printf("extern \"C\" inline constexpr double __console_%s[][2] = {\n", name);
	for (int j = from; j <= to; ++j) {
		mpfr_set_d(a, j * scale + offset, MPFR_RNDN);
		fn(v, a, MPFR_RNDN);
		double hi, lo;
		pair(v, hi, lo);
		std::printf("\t{%a, %a},\n", hi, lo);
	}
	std::printf("};\n");
	mpfr_clears(a, v, (mpfr_ptr)nullptr);
}

int exp2(mpfr_ptr v, mpfr_srcptr a, mpfr_rnd_t r) { return mpfr_exp2(v, a, r); }

void make()
{
	mpfr_t pi, t, u;
	mpfr_inits2(prec, pi, t, u, (mpfr_ptr)nullptr);
	mpfr_const_pi(pi, MPFR_RNDN);
	std::printf("// SPDX-License-Identifier: MIT\n"
		"// Made by tests/math/gen (trig-tables) from MPFR's values: do not edit.\n"
		"#pragma once\n\nnamespace __console::math::trig {\n\n");

	// 2/pi's bits, 32 a word, after two words of zeros.
	mpfr_ui_div(t, 2, pi, MPFR_RNDN);
	std::printf("extern \"C\" inline constexpr unsigned __console_two_over_pi[] = {\n\t0, 0,");
	for (int i = 0; i < 37; ++i) {
		mpfr_mul_2ui(t, t, 32, MPFR_RNDN);
		unsigned long w = mpfr_get_ui(t, MPFR_RNDZ);
		mpfr_sub_ui(t, t, w, MPFR_RNDN);
		std::printf("%s0x%08lx,", i % 6 == 4 ? "\n\t" : " ", w);
	}
	std::printf("\n};\n");

	mpfr_div_2ui(u, pi, 1, MPFR_RNDN);
	named("pio2", u);
	// pi/2 in three parts, the first two of 33 bits: n times each exact.
	named("pio2_1", head(t, u, 33));
	named("pio2_2", head(t, t, 33));
	named("pio2_3", mpfr_get_d(t, MPFR_RNDN));
	mpfr_ui_div(t, 2, pi, MPFR_RNDN);
	named("invpio2", mpfr_get_d(t, MPFR_RNDN));
	named("pi", pi);

	mpfr_const_log2(u, MPFR_RNDN);
	named("ln2", u);
	// ln2 in two parts, the first of 42 bits: an exponent times it exact.
	named("ln2_1", head(t, u, 42));
	named("ln2_2", mpfr_get_d(t, MPFR_RNDN));
	// ln2/128 so too, the first part of 34 bits: n times it exact to 2^19.
	mpfr_div_2ui(u, u, 7, MPFR_RNDN);
	named("ln2_128_1", head(t, u, 34));
	named("ln2_128_2", mpfr_get_d(t, MPFR_RNDN));
	mpfr_ui_div(t, 1, u, MPFR_RNDN);
	named("inv_ln2_128", mpfr_get_d(t, MPFR_RNDN));

	std::printf("// atan(j/16)\n");
	table("atan_table", 0, 16, 1.0 / 16, 0, mpfr_atan);
	std::printf("// 2^(j/128)\n");
	table("exp2_table", 0, 127, 1.0 / 128, 0, exp2);
	std::printf("// log(1 + j/128), from j = -37\n");
	table("log_table", -37, 53, 1.0 / 128, 1, mpfr_log);
	std::printf("\n}\n");
	mpfr_clears(pi, t, u, (mpfr_ptr)nullptr);
}

gen::group g("trig-tables", make);

}
