// SPDX-License-Identifier: MIT
// What mkstemp and mkdtemp share: glibc's names for a file of their own.
#pragma once

extern "C" {
// The template's last six bytes, which must be "XXXXXX" (else EINVAL),
// made each time six of glibc's 62 letters and digits, from the kernel's
// random bytes, until make (an open or a mkdir) takes them or fails with
// an error other than EEXIST; make's result.
int __console_tempname(char *tmpl, int (*make)(const char *));
}
