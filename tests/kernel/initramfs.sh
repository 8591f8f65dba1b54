#!/bin/sh
# SPDX-License-Identifier: MIT
# Writes an initramfs, a newc cpio archive, without root: /dev/console for
# the kernel to open as init's descriptors 0, 1 and 2, INIT as /init, and
# each FILE in / under its own name.
#   initramfs.sh OUT INIT [FILE...]
set -eu
out=$1 init=$2
shift 2
ino=0

# zeros N: N zero bytes.
zeros() { head -c "$1" /dev/zero; }

# entry NAME MODE SIZE [RDEV-MAJOR RDEV-MINOR]: a header and its name,
# each padded to four bytes; the data follows.
entry() {
	ino=$((ino + 1))
	n=$((${#1} + 1))
	printf '070701%08X%08X%08X%08X%08X%08X%08X%08X%08X%08X%08X%08X%08X%s\0' \
		$ino "$2" 0 0 1 0 "$3" 0 0 "${4:-0}" "${5:-0}" $n 0 "$1"
	zeros $(((4 - (110 + n) % 4) % 4))
}

# file NAME PATH: a program, its bytes padded to four.
file() {
	size=$(wc -c <"$2")
	entry "$1" $((0100755)) "$size"
	cat "$2"
	zeros $(((4 - size % 4) % 4))
}

{
	entry dev $((040755)) 0
	entry dev/console $((020600)) 0 5 1
	file init "$init"
	for f in "$@"; do
		file "${f##*/}" "$f"
	done
	entry TRAILER!!! 0 0
} >"$out"
