// SPDX-License-Identifier: MIT
extern "C" {
struct div_t {
	int quot, rem;
};

div_t div(int n, int d)
{
	return {n / d, n % d};
}
}
