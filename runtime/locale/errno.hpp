// SPDX-License-Identifier: MIT
// The errno values that the locale, multibyte and iconv functions set: the
// kernel's for the ABI, which differ between families, else the generic ones.
#pragma once

#if __has_include(<asm/errno.h>)
#include <asm/errno.h>
#else
#define ENOENT 2
#define E2BIG 7
#define EBADF 9
#define EINVAL 22
#define EILSEQ 84
#endif
