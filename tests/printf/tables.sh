#!/bin/sh
# SPDX-License-Identifier: MIT
# Makes the case tables again from glibc's own output: cases.def and x87.def
# natively, each other long double format's from a static cross build under
# qemu-user. The rows stay as they are; only glibc's text is written anew.
#   tables.sh
set -eu
cd "$(dirname "$0")"
prog=$(mktemp)
trap 'rm -f "$prog" "$prog.def"' EXIT
gen() {	# TABLE COMPILER [EMULATOR]
	$2 -static -O1 -w -fno-builtin -DPRINTF_GLIBC "-DPRINTF_TABLE=\"$1\"" -o "$prog" cases.cpp
	${3:-} "$prog" >"$prog.def"
	mv "$prog.def" "$1"
}
gen cases.def g++
gen x87.def g++
gen m68k.def m68k-linux-gnu-g++-12 qemu-m68k
gen quad.def aarch64-linux-gnu-g++-12 qemu-aarch64
gen ibm.def powerpc64le-linux-gnu-g++-12 qemu-ppc64le
gen double.def arm-linux-gnueabihf-g++-12 qemu-arm
