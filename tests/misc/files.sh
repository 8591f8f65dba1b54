#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the realpath and temporary-name test (files.cpp) in a scratch
# folder, under the emulator if given, and compares its output with glibc's.
#   files.sh EXPECTED PROGRAM [EMULATOR...]
set -u
want=$1 prog=$2
shift 2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The folder's own name, links resolved, as realpath gives it.
base=$(cd "$tmp" && pwd -P)
"$@" "$prog" "$base" >"$tmp/out"
st=$?
if [ "$st" = 0 ] && cmp -s "$tmp/out" "$want"; then
	echo "ok   realpath, mkstemp, mkdtemp"
	exit 0
fi
echo "FAIL realpath, mkstemp, mkdtemp: status $st"
diff "$want" "$tmp/out" | head -20
exit 1
