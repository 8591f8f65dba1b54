// SPDX-License-Identifier: MIT
// erf and erfc in double and float (and long double where it is double).
#include "special.hpp"

// Judges each function against its own table, which SECTION selects from one include file, and
// puts the long double forms through the double tables where the formats match.
extern "C" double erf(double), erfc(double);
extern "C" float erff(float), erfcf(float);
extern "C" long double erfl(long double), erfcl(long double);

namespace {

using special::each;
using special::row;

#define SECTION 1
const row erf_rows[] = {
#include "erf.inc"
};
#undef SECTION
#define SECTION 2
const row erff_rows[] = {
#include "erf.inc"
};
#undef SECTION
// Sections 1 and 2 are erf's, 3 and 4 erfc's, double before float.
#define SECTION 3
const row erfc_rows[] = {
#include "erf.inc"
};
#undef SECTION
#define SECTION 4
const row erfcf_rows[] = {
#include "erf.inc"
};
#undef SECTION

void run()
{
	each("erf", erf, erf_rows);
	each("erff", erff, erff_rows);
	each("erfc", erfc, erfc_rows);
	each("erfcf", erfcf, erfcf_rows);
#if __LDBL_MANT_DIG__ == 53
	// Both casts are exact here, long double having double's 53 bits.
	each<double>("erfl", [](double x) { return static_cast<double>(erfl(x)); }, erf_rows);
	each<double>("erfcl", [](double x) { return static_cast<double>(erfcl(x)); }, erfc_rows);
#endif
}

judge::group g("erf", run);

}
