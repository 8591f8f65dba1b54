// SPDX-License-Identifier: MIT
// j0, j1, y0, y1 and jn, yn in double and float, one section each
// (SECTION 1..12); jn's and yn's rows are n, x.
#include "special.hpp"
#include <cmath>
#include <cstdio>

namespace {

// A negative order by J_-n = (-1)^n J_n (and Y's): MPFR runs out of memory on them.
int order(int (*f)(mpfr_ptr, long, mpfr_srcptr, mpfr_rnd_t), mpfr_ptr v, mpfr_srcptr n, mpfr_srcptr x, mpfr_rnd_t r)
{
	long k = mpfr_get_si(n, MPFR_RNDN);
	int t = f(v, k < 0 ? -k : k, x, r);
	// Y's 0 at infinity is glibc's +0 whatever the order.
	if (k < 0 && (k & 1) && !(f == mpfr_yn && mpfr_zero_p(v)))
		mpfr_neg(v, v, r), t = -t;
	return t;
}
// J1's 0 at infinity has the sign of x, as J1 is odd (glibc's -0 at -inf).
int mj1(mpfr_ptr v, mpfr_srcptr x, mpfr_rnd_t r)
{
	int t = mpfr_j1(v, x, r);
	if (mpfr_inf_p(x))
		mpfr_set_zero(v, mpfr_sgn(x));
	return t;
}
int mjn(mpfr_ptr v, mpfr_srcptr n, mpfr_srcptr x, mpfr_rnd_t r) { return order(mpfr_jn, v, n, x, r); }
int myn(mpfr_ptr v, mpfr_srcptr n, mpfr_srcptr x, mpfr_rnd_t r) { return order(mpfr_yn, v, n, x, r); }
double gjn(double n, double x) { return ::jn(static_cast<int>(n), x); }
double gyn(double n, double x) { return ::yn(static_cast<int>(n), x); }
float gjnf(float n, float x) { return ::jnf(static_cast<int>(n), x); }
float gynf(float n, float x) { return ::ynf(static_cast<int>(n), x); }

std::vector<double> inputs(gen::mfn1 f, bool fl)
{
	std::vector<double> v = gen::edges();
	for (double x : gen::spread(21, 200, 0x1p-30, 1e4, true))
		v.push_back(x);
	for (double x : gen::spread(22, 40, 1e4, fl ? 1e38 : 1e308, true))
		v.push_back(x);
	// Both sides of the first zeros, near where the expansions meet, and far out.
	for (double c : {0.9, 2.4, 3.8, 5.5, 7.0, 8.6, 10.1, 11.8, 13.3, 14.9, 23.5, 24.9, 26.0, 31.4, 1000.3}) {
		double z = gen::zero(f, c - 0.75, c + 0.75, fl);
		v.push_back(z);
		v.push_back(fl ? std::nextafter(static_cast<float>(z), 1e30f) : std::nextafter(z, 1e300));
	}
	for (double x : {1e-310, 1e-40, 1e-30, 24.99, 25.0, 25.01})
		v.push_back(x);
	return v;
}

void single(gen::mfn1 f, double (*g)(double), float (*gf)(float), int section)
{
	std::printf("#%s SECTION == %d\n", section == 1 ? "if" : "elif", section);
	for (double x : inputs(f, false))
		gen::row(f, g, x);
	std::printf("#elif SECTION == %d\n", section + 1);
	for (double x : inputs(f, true))
		gen::row(f, gf, static_cast<float>(x));
}

std::vector<double> orders(int seed, bool fl)
{
	std::vector<double> v;
	for (double x : gen::spread(seed, 18, 0x1p-10, fl ? 1e30 : 1e300, true))
		v.push_back(std::fabs(x));
	for (double x : {0.0, 0x1p-1074, 1e-300, 1e-20, 1.0, 2.5, 9.9, 24.5, 25.5, 40.0, 99.0, 150.0, 700.0, 1e5})
		v.push_back(x);
	v.push_back(-2.0);
	v.push_back(INFINITY);
	v.push_back(NAN);
	return v;
}

void multiple(gen::mfn2 f, double (*g)(double, double), float (*gf)(float, float), int section)
{
	int ns[] = {2, 3, 5, 10, 17, 50, 100, -3, -4, -20};
	std::printf("#elif SECTION == %d\n", section);
	for (int n : ns)
		for (double x : orders(30 + n, false))
			gen::row(f, g, n, x);
	std::printf("#elif SECTION == %d\n", section + 1);
	for (int n : ns)
		for (double x : orders(30 + n, true))
			gen::row(f, gf, static_cast<float>(n), static_cast<float>(x));
}

void make()
{
	std::printf("// SPDX-License-Identifier: MIT\n// Made by tests/math/gen: gen bessel\n");
	single(mpfr_j0, ::j0, ::j0f, 1);
	single(mj1, ::j1, ::j1f, 3);
	single(mpfr_y0, ::y0, ::y0f, 5);
	single(mpfr_y1, ::y1, ::y1f, 7);
	multiple(mjn, gjn, gjnf, 9);
	multiple(myn, gyn, gynf, 11);
	std::printf("#endif\n");
}

gen::group g("bessel", make);

// The zeros of J0, J1, Y0 and Y1 below 45 for runtime/math/special.hpp,
// each as three doubles with the derivative there (gen bessel-zeros).
void zeros()
{
	struct {
		const char *name;
		gen::mfn1 f, d;
		bool negate;
	} fs[] = {{"j0", mpfr_j0, mpfr_j1, true}, {"j1", mpfr_j1, mpfr_j0, false}, {"y0", mpfr_y0, mpfr_y1, true},
		{"y1", mpfr_y1, mpfr_y0, false}};
	mpfr_t a, b, m, v, r;
	mpfr_inits2(400, a, b, m, v, r, (mpfr_ptr)nullptr);
	for (auto &f : fs) {
		std::printf("%s:\n", f.name);
		for (double x = 0.5; x < 45; x += 0.05) {
			mpfr_set_d(a, x, MPFR_RNDN);
			mpfr_set_d(b, x + 0.05, MPFR_RNDN);
			f.f(v, a, MPFR_RNDN);
			int sa = mpfr_sgn(v);
			f.f(v, b, MPFR_RNDN);
			if (sa == mpfr_sgn(v))
				continue;
			for (int i = 0; i < 390; ++i) {
				mpfr_add(m, a, b, MPFR_RNDN);
				mpfr_div_2ui(m, m, 1, MPFR_RNDN);
				f.f(v, m, MPFR_RNDN);
				mpfr_set(mpfr_sgn(v) == sa ? a : b, m, MPFR_RNDN);
			}
			double z[3];
			mpfr_set(r, a, MPFR_RNDN);
			for (double &p : z) {
				p = mpfr_get_d(r, MPFR_RNDN);
				mpfr_sub_d(r, r, p, MPFR_RNDN);
			}
			f.d(v, a, MPFR_RNDN);
			if (f.negate)
				mpfr_neg(v, v, MPFR_RNDN);
			double dh = mpfr_get_d(v, MPFR_RNDN);
			mpfr_sub_d(v, v, dh, MPFR_RNDN);
			std::printf("\t{{%a, %a, %a}, {%a, %a}},\n", z[0], z[1], z[2], dh, mpfr_get_d(v, MPFR_RNDN));
		}
	}
	mpfr_clears(a, b, m, v, r, (mpfr_ptr)nullptr);
}

gen::group gz("bessel-zeros", zeros);

}
