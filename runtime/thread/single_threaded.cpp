// SPDX-License-Identifier: MIT
// glibc's word to libstdc++ that no other thread exists, so that its
// reference counts need no atomic operations.
extern "C" {
char __libc_single_threaded = 1;
}
