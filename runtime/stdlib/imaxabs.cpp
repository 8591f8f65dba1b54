// SPDX-License-Identifier: MIT
// intmax_t is long on LP64, long long elsewhere, as glibc has it.
extern "C" __INTMAX_TYPE__ imaxabs(__INTMAX_TYPE__ v)
{
	return v < 0 ? -v : v;
}
