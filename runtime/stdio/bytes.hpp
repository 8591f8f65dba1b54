// SPDX-License-Identifier: MIT
// The streams' own copies and counts: inline, as their strings are short,
// so that a small program links none of the string functions' variants.
#pragma once

namespace {

// A word that may lie anywhere: the compiler loads and stores it as the
// ABI allows, whole where an unaligned access is one.
typedef unsigned long __attribute__((__may_alias__, __aligned__(1))) any_word;

// n bytes from s to d, a word at a time. All the bytes read are the
// caller's, so none lies past a page.
inline void copy(char *d, const char *s, decltype(sizeof 0) n)
{
	for (; n >= sizeof(any_word); n -= sizeof(any_word), d += sizeof(any_word), s += sizeof(any_word))
		*reinterpret_cast<any_word *>(d) = *reinterpret_cast<const any_word *>(s);
	while (n--)
		*d++ = *s++;
}

// s's length, a byte at a time.
inline decltype(sizeof 0) length(const char *s)
{
	decltype(sizeof 0) n = 0;
	while (s[n])
		++n;
	return n;
}

} // namespace
