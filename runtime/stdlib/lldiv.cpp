// SPDX-License-Identifier: MIT
extern "C" {
struct lldiv_t {
	long long quot, rem;
};

lldiv_t lldiv(long long n, long long d)
{
	// d must not be zero; quot * d + rem gives n back.
	return {n / d, n % d};
}
}
