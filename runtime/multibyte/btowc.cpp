// SPDX-License-Identifier: MIT
// The wide character of the byte c: ASCII is itself, every other byte (and
// EOF) WEOF, in C as in UTF-8.
extern "C" unsigned btowc(int c)
{
	return static_cast<unsigned>(c) < 0x80 ? static_cast<unsigned>(c) : 0xffffffffu;
}
