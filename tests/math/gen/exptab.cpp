// SPDX-License-Identifier: MIT
// The exponentials' and logarithms' tables and constants:
//   ./gen exptab.cpp >runtime/math/exptab.cpp
//   ./gen exptab.hpp >runtime/math/exptab.hpp
#include "gen.hpp"
#include <cstdio>
#include <cstring>

namespace {

using u64 = unsigned long long;
constexpr u64 base = 0x3fe6900000000000;
double dbl(u64 b)
{
	double d;
	std::memcpy(&d, &b, 8);
	return d;
}

// 2^(j/128) as its double and the rest relative to it: 2^(j/128) = hi(1 + tail).
void exp2s()
{
	std::printf("// 2^(j/128) = hi (1 + tail), for j in [0, 128).\n");
	std::printf("const double __console_exp2_128[128][2] = {\n");
	mpfr_t v, t;
	mpfr_inits2(256, v, t, (mpfr_ptr)nullptr);
	for (int j = 0; j < 128; ++j) {
		mpfr_set_si(v, j, MPFR_RNDN);
		mpfr_div_ui(v, v, 128, MPFR_RNDN);
		mpfr_exp2(v, v, MPFR_RNDN);
		double hi = mpfr_get_d(v, MPFR_RNDN);
		mpfr_sub_d(t, v, hi, MPFR_RNDN);
		mpfr_div_d(t, t, hi, MPFR_RNDN);
		std::printf("\t{%a, %a},\n", mpfr_get_d(t, MPFR_RNDN), hi);
	}
	std::printf("};\n\n");
	mpfr_clears(v, t, (mpfr_ptr)nullptr);
}

// For z in bucket i (bits from base + i 2^45), invc: 1/z's centre to 10
// bits (1 for the bucket of 1, so that z - 1 is exact there), and
// log(1/invc) as hi + lo, hi a multiple of 2^-42.
void logs()
{
	std::printf("// The logarithm's buckets: z in [%a, %a) split by its bits\n", dbl(base),
		dbl(base + (1ull << 52)));
	std::printf("// from log_base in steps of 2^45; invc ~ 1/z to 10 bits, log(1/invc) = hi + lo.\n");
	std::printf("const double __console_log_128[128][3] = {\n");
	mpfr_t c, v, t;
	mpfr_init2(c, 10);
	mpfr_inits2(256, v, t, (mpfr_ptr)nullptr);
	for (u64 i = 0; i < 128; ++i) {
		double a = dbl(base + (i << 45)), b = dbl(base + ((i + 1) << 45));
		mpfr_set_d(v, a, MPFR_RNDN);
		mpfr_add_d(v, v, b, MPFR_RNDN);
		mpfr_div_2ui(v, v, 1, MPFR_RNDN);
		mpfr_ui_div(c, 1, v, MPFR_RNDN);
		if (a <= 1 && 1 < b)
			mpfr_set_ui(c, 1, MPFR_RNDN);
		double invc = mpfr_get_d(c, MPFR_RNDN);
		mpfr_set(v, c, MPFR_RNDN);
		mpfr_log(v, v, MPFR_RNDN);
		mpfr_neg(v, v, MPFR_RNDN);
		// hi to 2^-42, as k ln2_hi: k ln2_hi + hi is exact.
		mpfr_mul_2si(t, v, 42, MPFR_RNDN);
		mpfr_rint(t, t, MPFR_RNDN);
		mpfr_div_2si(t, t, 42, MPFR_RNDN);
		double hi = mpfr_get_d(t, MPFR_RNDN);
		mpfr_sub_d(t, v, hi, MPFR_RNDN);
		std::printf("\t{%a, %a, %a},\n", invc, hi, mpfr_get_d(t, MPFR_RNDN));
	}
	std::printf("};\n");
	mpfr_clears(c, v, t, (mpfr_ptr)nullptr);
}

// c split as hi, its first n bits, and lo, the rest to a double.
void split(const char *name, void (*f)(mpfr_ptr), int n)
{
	mpfr_t v, h;
	mpfr_init2(v, 256);
	mpfr_init2(h, n);
	f(v);
	mpfr_set(h, v, MPFR_RNDN);
	mpfr_sub(v, v, h, MPFR_RNDN);
	std::printf("constexpr double %s_hi = %a, %s_lo = %a;\n", name, mpfr_get_d(h, MPFR_RNDN), name,
		mpfr_get_d(v, MPFR_RNDN));
	mpfr_clears(v, h, (mpfr_ptr)nullptr);
}

void ln2(mpfr_ptr v) { mpfr_const_log2(v, MPFR_RNDN); }
void ln2_128(mpfr_ptr v) { ln2(v), mpfr_div_ui(v, v, 128, MPFR_RNDN); }
void inv_ln2_128(mpfr_ptr v) { ln2_128(v), mpfr_ui_div(v, 1, v, MPFR_RNDN); }
void inv_ln2(mpfr_ptr v) { ln2(v), mpfr_ui_div(v, 1, v, MPFR_RNDN); }
void ln10(mpfr_ptr v) { mpfr_set_ui(v, 10, MPFR_RNDN), mpfr_log(v, v, MPFR_RNDN); }
void inv_ln10(mpfr_ptr v) { ln10(v), mpfr_ui_div(v, 1, v, MPFR_RNDN); }

void constants()
{
	std::printf("// Constants as hi + lo, hi short enough that a small integer times it is exact.\n");
	split("ln2", ln2, 42);
	split("ln2_128", ln2_128, 35);
	split("inv_ln2_128", inv_ln2_128, 53);
	split("inv_ln2", inv_ln2, 53);
	split("ln10", ln10, 53);
	split("inv_ln10", inv_ln10, 53);
	std::printf("\n");
}

void header()
{
	std::printf("// SPDX-License-Identifier: MIT\n");
	std::printf("// Made by tests/math/gen (its group exptab.hpp), with MPFR.\n");
	std::printf("#pragma once\n\n");
	std::printf("// 2^(j/128) = hi (1 + tail) as {tail, hi}, for j in [0, 128).\n");
	std::printf("extern \"C\" const double __console_exp2_128[128][2];\n");
	std::printf("// The logarithm's buckets of z by its bits from log_base in steps of 2^45:\n");
	std::printf("// {invc, hi, lo}, invc ~ 1/z to 10 bits, log(1/invc) = hi + lo, hi to 2^-42.\n");
	std::printf("extern \"C\" const double __console_log_128[128][3];\n\n");
	std::printf("namespace __console::math {\n\n");
	constants();
	std::printf("constexpr unsigned long long log_base = 0x%llx;\n", base);
	std::printf("\n}\n");
}

void source()
{
	std::printf("// SPDX-License-Identifier: MIT\n");
	std::printf("// Made by tests/math/gen (its group exptab.cpp), with MPFR: the tables of\n");
	std::printf("// the exponentials and the logarithms, once for all their functions.\n");
	std::printf("#include \"exptab.hpp\"\n\n");
	exp2s();
	logs();
}

gen::group h("exptab.hpp", header);
gen::group c("exptab.cpp", source);

}
