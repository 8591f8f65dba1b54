// SPDX-License-Identifier: MIT
// c's low 7 bits.
extern "C" int toascii(int c)
{
	return c & 0x7f;
}
