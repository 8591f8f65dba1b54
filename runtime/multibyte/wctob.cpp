// SPDX-License-Identifier: MIT
// The byte that is the wide character wc alone: ASCII, else EOF.
extern "C" int wctob(unsigned wc)
{
	return wc < 0x80 ? static_cast<int>(wc) : -1;
}
