#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs each section of the time test (time.cpp) and compares its output
# with glibc's, under the emulator if given: zones.zi compiled by zic for
# TZDIR; the wide section where time_t is 64-bit.
#   run.sh ZIC SOURCE_DIR PROGRAM [EMULATOR...]
set -u
zic=$1 src=$2 prog=$3
shift 3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$zic" -d "$tmp/zi" "$src/zones.zi" || exit 1
sections="strftime zones"
[ "$("$@" "$prog" width)" = 8 ] && sections="$sections wide"
failed=0
for s in $sections; do
	TZDIR=$tmp/zi "$@" "$prog" "$s" >"$tmp/$s.out"
	st=$?
	if [ "$st" = 0 ] && cmp -s "$tmp/$s.out" "$src/time-$s.out"; then
		echo "ok   time $s"
	else
		echo "FAIL time $s: status $st"
		diff "$src/time-$s.out" "$tmp/$s.out" | head -20
		failed=1
	fi
done
[ "$failed" = 0 ]
