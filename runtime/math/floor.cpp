// SPDX-License-Identifier: MIT
// For libstdc++'s hash tables, whose bucket counts some ABIs round through
// a call. Past 2^52 every double is an integer already; NaN returns itself.
extern "C" double floor(double x)
{
	// By the exponent's bits, so that NaN raises no FE_INVALID, as in glibc.
	unsigned long long b = __builtin_bit_cast(unsigned long long, x) << 1;
	if (b >= 0x433ull << 53 || x == 0)
		return x;
	double t = static_cast<double>(static_cast<long long>(x));
	return t > x ? t - 1 : t;
}
