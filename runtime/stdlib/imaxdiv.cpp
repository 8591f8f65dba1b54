// SPDX-License-Identifier: MIT
extern "C" {
struct imaxdiv_t {
	__INTMAX_TYPE__ quot, rem;
};

imaxdiv_t imaxdiv(__INTMAX_TYPE__ n, __INTMAX_TYPE__ d)
{
	// Division truncates toward zero: -7 by 2 gives -3 and -1.
	return {n / d, n % d};
}
}
