// SPDX-License-Identifier: MIT
// wc is one of the ten digits, the only ones in every locale: 1 or 0.
extern "C" int iswdigit(unsigned wc)
{
	return wc - '0' < 10;
}
