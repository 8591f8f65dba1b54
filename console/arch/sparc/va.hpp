// SPDX-License-Identifier: MIT
// A long double argument as the V9 ABI passes it, and gcc reads it: 16
// bytes at the next 16-aligned slot pair. clang's va_arg does not align it.
#pragma once

#if __LDBL_MANT_DIG__ == 113 && defined(__arch64__)
#define CONSOLE_VA_LONG_DOUBLE
namespace {

inline long double va_long_double(__builtin_va_list &ap)
{
	auto a = (reinterpret_cast<unsigned long>(ap) + 15) & ~15ul;
	long double v;
	__builtin_memcpy(&v, reinterpret_cast<const void *>(a), sizeof v);
	ap = reinterpret_cast<__builtin_va_list>(a + 16);
	return v;
}

} // namespace
#endif
