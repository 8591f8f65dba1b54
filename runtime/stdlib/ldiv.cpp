// SPDX-License-Identifier: MIT
extern "C" {
struct ldiv_t {
	long quot, rem;
};

ldiv_t ldiv(long n, long d)
{
	// The remainder takes n's sign: 7 by -2 gives -3 and 1.
	return {n / d, n % d};
}
}
