// SPDX-License-Identifier: MIT
// A vector unit's variants of the functions, by the names of x86.hpp: one
// file includes this for each unit, built for it. Each is one function
// (flatten), with no call or jump between its way in and its work.
#pragma once

#include "string/vector.hpp"

// Defines eight functions for one unit, each forwarding to a static member of vec instantiated on
// it. The argument is pasted into the names and also looked up in __console, so it must be spelled
// as the unit's struct, whose header comes first. Expand it at global scope, once per unit in the
// program, or the names are defined twice. The units sit in unnamed namespaces, so each file gets
// its own copy of vec's code: the linker cannot merge an AVX2 build of a shared helper into the
// SSE2 path. strcmp and strncmp share one template; its false form is passed 0 as length.
#define CONSOLE_X86_DEFINE(unit)                                                          \
	using unit##_vec = __console::vec<__console::unit>;                               \
	[[gnu::flatten]] void *__console_memmove_##unit(void *d, const void *s, size_t n) \
	{                                                                                 \
		return unit##_vec::memmove(d, s, n);                                      \
	}                                                                                 \
	[[gnu::flatten]] void *__console_memset_##unit(void *d, int c, size_t n)          \
	{                                                                                 \
		return unit##_vec::memset(d, c, n);                                       \
	}                                                                                 \
	[[gnu::flatten]] int __console_memcmp_##unit(const void *a, const void *b, size_t n) \
	{                                                                                 \
		return unit##_vec::memcmp(a, b, n);                                       \
	}                                                                                 \
	[[gnu::flatten]] void *__console_memchr_##unit(const void *s, int c, size_t n)    \
	{                                                                                 \
		return unit##_vec::memchr(s, c, n);                                       \
	}                                                                                 \
	[[gnu::flatten]] size_t __console_strlen_##unit(const char *s)                    \
	{                                                                                 \
		return unit##_vec::strlen(s);                                             \
	}                                                                                 \
	[[gnu::flatten]] char *__console_strchr_##unit(const char *s, int c)              \
	{                                                                                 \
		return unit##_vec::strchr(s, c);                                          \
	}                                                                                 \
	[[gnu::flatten]] int __console_strcmp_##unit(const char *a, const char *b)        \
	{                                                                                 \
		return unit##_vec::strcmp<false>(a, b, 0);                                \
	}                                                                                 \
	[[gnu::flatten]] int __console_strncmp_##unit(const char *a, const char *b, size_t n) \
	{                                                                                 \
		return unit##_vec::strcmp<true>(a, b, n);                                 \
	}
