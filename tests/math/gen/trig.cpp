// SPDX-License-Identifier: MIT
// The trigonometric functions' rows, each function's in a block of its
// own (#ifdef ROWS_name), so that the test takes each into its own table.
#include "gen.hpp"
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using list = std::vector<double>;

void add(list &v, const list &w) { v.insert(v.end(), w.begin(), w.end()); }

// Doubles nearest to n pi/2, and their neighbours, where sin or cos is
// near zero; and the double known nearest of all to a multiple of pi/2.
list near_zeros(bool single)
{
	mpfr_t t;
	// Enough bits that n pi/2 still rounds correctly at n = 1e18, where some 60 bits go to the
	// integer part.
	mpfr_init2(t, 300);
	list v;
	double ns[] = {1, 2, 3, 4, 5, 7, 10, 33, 100, 355, 1000, 12345, 1e5, 710470, 1e7, 1e9, 1e15, 1e18};
	for (double n : ns) {
		mpfr_const_pi(t, MPFR_RNDN);
		mpfr_mul_d(t, t, n / 2, MPFR_RNDN);
		double x = single ? mpfr_get_flt(t, MPFR_RNDN) : mpfr_get_d(t, MPFR_RNDN);
		v.push_back(x);
		// For float, x already holds a float's value, so nextafterf moves it by one float ulp; a
		// double's step would be lost on narrowing.
		v.push_back(single ? std::nextafterf(x, 0) : std::nextafter(x, 0));
		v.push_back(single ? std::nextafterf(x, INFINITY) : std::nextafter(x, INFINITY));
	}
	mpfr_clear(t);
	if (!single)
		add(v, {0x1.6ac5b262ca1ffp+849, 0x1.8a2c5ab22b6a2p+1015, 0x1.921fb54442d18p+0, 0x1.921fb54442d18p-1,
			0x1.921fb54442d19p-1, 0x1.921fb54442d17p-1, 0x1p20, 0x1p20 - 1, 0x1.fffffffffffffp+19});
	else
		add(v, {0x1.921fb6p-1f, 0x1.921fb4p-1f, 0x1.921fb6p+0f, 0x1.99bc5cp+27f, 0x1.5dbfd6p+122f});
	return v;
}

// The edges, of float too.
list edges()
{
	list v = gen::edges();
	add(v, {0x1p-149, -0x1p-149, 0x1p-126, 0x1.fffffep127, -0x1.fffffep127});
	return v;
}

// Bands of growing magnitude, each with its own seed, so that changing one leaves the others'
// inputs alone. The last stops at 2^127 for float, because larger draws could narrow to infinity.
list angles(bool single)
{
	list v = edges();
	add(v, gen::spread(11, 24, 0x1p-40, 0x1p-10, true));
	add(v, gen::spread(12, 300, 0x1p-10, 0x1p4, true));
	add(v, gen::spread(13, 120, 0x1p4, 0x1p21, true));
	add(v, gen::spread(14, 150, 0x1p21, single ? 0x1p127 : 0x1p1023, true));
	add(v, near_zeros(single));
	return v;
}

list ratios()
{
	list v = edges();
	add(v, gen::spread(15, 24, 0x1p-40, 0x1p-10, true));
	add(v, gen::spread(16, 250, 0x1p-10, 1, true));
	// Closes in on 1, -1 and 1/2, and steps outside the domain with 1 + d. At d = 2^-53, 1 - d is
	// the double just below 1, while 1 + d is a tie that rounds back to 1.
	for (double d : {0x1p-53, 0x1p-40, 0x1p-20, 0x1p-8, 0x1p-3})
		add(v, {1 - d, d - 1, 1 + d, 0.5 + d, 0.5 - d});
	add(v, {2, -2, 1e300, -0x1p-60});
	return v;
}

list slopes()
{
	list v = edges();
	add(v, gen::spread(17, 24, 0x1p-40, 0x1p-10, true));
	add(v, gen::spread(18, 300, 0x1p-10, 0x1p10, true));
	add(v, gen::spread(19, 60, 0x1p10, 0x1p70, true));
	// tables.cpp tabulates atan at j/16: these are the points halfway to the next entry, those
	// just below an entry, and the entries' reciprocals, which reach from 1 to 16.
	for (int j = 1; j <= 16; ++j)
		add(v, {j / 16.0 + 1.0 / 32, j / 16.0 - 0x1p-30, 16.0 / j});
	return v;
}

int atan2_(mpfr_ptr v, mpfr_srcptr y, mpfr_srcptr x, mpfr_rnd_t r) { return mpfr_atan2(v, y, x, r); }

void block(const char *name) { std::printf("#ifdef ROWS_%s\n", name); }
void end() { std::printf("#endif\n"); }

// g arrives as a void pointer so that one call can carry either type's function. single must tell
// which it is, since the cast back to a function pointer rests on it alone.
template <class F, class G> void one(const char *name, F f, G g, const list &xs, bool single)
{
	block(name);
	for (double x : xs) {
		if (single)
			gen::row(f, reinterpret_cast<float (*)(float)>(g), static_cast<float>(x));
		else
			gen::row(f, reinterpret_cast<double (*)(double)>(g), x);
	}
	end();
}

void make()
{
	// Doubles first, then floats. The lists are built anew in each pass because angles depends on
	// the type.
	for (int s = 0; s < 2; ++s) {
		bool single = s;
		list a = angles(single), r = ratios(), t = slopes();
		// The cast picks the double overload, as <cmath> may declare several functions under this
		// name.
		one(single ? "sinf" : "sin", mpfr_sin, single ? (void *)sinf : (void *)static_cast<double (*)(double)>(::sin), a, single);
		one(single ? "cosf" : "cos", mpfr_cos, single ? (void *)cosf : (void *)static_cast<double (*)(double)>(::cos), a, single);
		one(single ? "tanf" : "tan", mpfr_tan, single ? (void *)tanf : (void *)static_cast<double (*)(double)>(::tan), a, single);
		one(single ? "asinf" : "asin", mpfr_asin, single ? (void *)asinf : (void *)static_cast<double (*)(double)>(::asin), r, single);
		one(single ? "acosf" : "acos", mpfr_acos, single ? (void *)acosf : (void *)static_cast<double (*)(double)>(::acos), r, single);
		one(single ? "atanf" : "atan", mpfr_atan, single ? (void *)atanf : (void *)static_cast<double (*)(double)>(::atan), t, single);
		// atan2 over the signed zeros, infinities and NaN, then a spread.
		block(single ? "atan2f" : "atan2");
		// Each value is paired with each, 121 rows. In the float pass 2^1000 narrows to infinity
		// and 2^-1074 to zero, so those rows repeat others.
		list e = {0.0, -0.0, 1, -1, INFINITY, -INFINITY, NAN, 0x1p-1074, -0x1p-1074, 0x1p1000, -3};
		list ys = gen::spread(20, 120, 0x1p-30, 0x1p30, true), xs = gen::spread(21, 120, 0x1p-30, 0x1p30, true);
		add(e, {});
		for (double y : e)
			for (double x : e) {
				if (single)
					gen::row(atan2_, atan2f, static_cast<float>(y), static_cast<float>(x));
				else
					gen::row(atan2_, static_cast<double (*)(double, double)>(::atan2), y, x);
			}
		for (unsigned i = 0; i < ys.size(); ++i) {
			// Of every four rows, one has y/x just under 1, one has y/x = -2^70, which puts the
			// angle just past a right angle, and two take x from its own spread. The factor 1 +
			// 2^-20 fits a float, so x and y stay apart there too.
			double y = ys[i], x = i % 4 == 0 ? ys[i] * (1 + 0x1p-20) : i % 4 == 1 ? -ys[i] * 0x1p-70 : xs[i];
			if (single)
				gen::row(atan2_, atan2f, static_cast<float>(y), static_cast<float>(x));
			else
				gen::row(atan2_, static_cast<double (*)(double, double)>(::atan2), y, x);
		}
		end();
	}
}

gen::group g("trig", make);

}
