// SPDX-License-Identifier: MIT
// A long double argument as the 32-bit SVR4 ABI passes it, and gcc reads
// it: two floating-point registers while two are left, else 16 bytes of
// the overflow area, 8-aligned. clang's va_arg takes one register for it.
#pragma once

#if !defined(__powerpc64__) && !defined(__NO_FPRS__)
#define CONSOLE_VA_LONG_DOUBLE
namespace {

struct va_tag {
	unsigned char gpr, fpr;
	unsigned short reserved;
	char *overflow, *save;
};

inline long double va_long_double(__builtin_va_list &ap)
{
	va_tag *t = reinterpret_cast<va_tag *>(ap);
	const char *p;
	if (t->fpr <= 6) {
		p = t->save + 32 + 8 * t->fpr;	// past the 8 general registers
		t->fpr = static_cast<unsigned char>(t->fpr + 2);
	} else {
		t->fpr = 8;
		p = reinterpret_cast<char *>((reinterpret_cast<unsigned long>(t->overflow) + 7) & ~7ul);
		t->overflow = const_cast<char *>(p) + 16;
	}
	long double v;
	__builtin_memcpy(&v, p, sizeof v);
	return v;
}

} // namespace
#endif

// ppc64le's other long double, -mabi=ieeelongdouble's IEEE binary128, as
// ELFv2 passes it in a variadic call: 16 bytes of the save area, 16-aligned.
// Its halves into w, low first.
#if defined(__powerpc64__) && _CALL_ELF == 2 && __LDBL_MANT_DIG__ == 106
#define CONSOLE_VA_IEEE128
namespace {

inline void va_ieee128(__builtin_va_list &ap, unsigned long long w[2])
{
	char *p = reinterpret_cast<char *>((reinterpret_cast<unsigned long>(ap) + 15) & ~15ul);
	__builtin_memcpy(w, p, 16);
	ap = p + 16;
}

} // namespace
#endif
