// SPDX-License-Identifier: MIT
extern "C" long labs(long v)
{
	return v < 0 ? -v : v;
}
