// SPDX-License-Identifier: MIT
// For libstdc++'s hash tables, whose bucket counts some ABIs round through
// a call. Past 2^52 every double is an integer already; NaN returns itself.
extern "C" double floor(double x)
{
	// Quiet comparisons: NaN raises no FE_INVALID, as in glibc.
	if (!(__builtin_isgreater(x, -0x1p52) && __builtin_isless(x, 0x1p52)) || x == 0)
		return x;
	double t = static_cast<double>(static_cast<long long>(x));
	return t > x ? t - 1 : t;
}
