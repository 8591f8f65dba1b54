// SPDX-License-Identifier: MIT
// c is a 7-bit value.
extern "C" int isascii(int c)
{
	return (c & ~0x7f) == 0;
}
