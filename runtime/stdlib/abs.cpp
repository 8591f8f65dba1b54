// SPDX-License-Identifier: MIT
extern "C" int abs(int v)
{
	return v < 0 ? -v : v;
}
