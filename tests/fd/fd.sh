#!/bin/sh
# SPDX-License-Identifier: MIT
# Lays out a scratch folder for the descriptor test (fd.cpp), runs the test
# in it under the emulator if given, and compares its output with OUT; then,
# where there is a HOSTED build of the same source against the C library,
# compares the two builds' every field of struct stat on a fresh folder.
# Cases that the program says it skipped are left out of OUT.
#   fd.sh OUT PROGRAM HOSTED|- [EMULATOR...]
set -u
want=$1 prog=$2 hosted=$3
shift 3
umask 022
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
scratch() {
	s=$(mktemp -d "$tmp/s.XXXXXX") && s=$(cd "$s" && pwd -P) && cd "$s" &&
		printf abcde >f && touch -a -d @1234567890.123456789 f &&
		touch -m -d @987654321.25 f && ln f h && ln -s f l &&
		touch -h -a -d @2000000000 l && mkdir d e && : >e/x
}
failed=0
(scratch && "$@" "$prog" "$s" 2>&1) >"$tmp/out"
echo "status $?" >>"$tmp/out"
# A case the program skipped is left out of what it is held to.
sed -n 's/^\(.*\): skipped$/\1/p' "$tmp/out" >"$tmp/skipped"
awk -F': ' 'FILENAME == ARGV[1] { skip[$0] = 1; next } !($1 in skip)' "$tmp/skipped" "$want" >"$tmp/want"
grep -v ': skipped$' "$tmp/out" >"$tmp/ran"
diff -u "$tmp/want" "$tmp/ran" || failed=1
if [ "$hosted" != - ]; then
	(scratch && "$@" "$prog" "$s" layout && echo "status $?" && "$@" "$hosted" "$s" layout &&
		echo "status $?") >"$tmp/both" 2>&1
	lines=$(wc -l <"$tmp/both")
	half=$((lines / 2))
	head -n "$half" "$tmp/both" >"$tmp/own"
	tail -n "$half" "$tmp/both" >"$tmp/glibc"
	diff -u "$tmp/glibc" "$tmp/own" || failed=1
	grep -q '^ stat ' "$tmp/own" || { echo "no layout lines"; failed=1; }
fi
[ "$failed" = 0 ]
