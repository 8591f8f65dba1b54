#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a program, under the emulator if given, and compares its standard
# output with a file of glibc's: its status must be 0.
#   same.sh EXPECTED PROGRAM [EMULATOR...]
set -u
want=$1 prog=$2
shift 2
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
"$@" "$prog" >"$tmp"
st=$?
if [ "$st" = 0 ] && cmp -s "$tmp" "$want"; then
	echo "ok   ${prog##*/}"
	exit 0
fi
echo "FAIL ${prog##*/}: status $st"
diff "$want" "$tmp" | head -20
exit 1
