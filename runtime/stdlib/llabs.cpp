// SPDX-License-Identifier: MIT
extern "C" long long llabs(long long v)
{
	return v < 0 ? -v : v;
}
