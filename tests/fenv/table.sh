#!/bin/sh
# SPDX-License-Identifier: MIT
# The table of fenv.cpp as glibc's build of it prints it, for an ABI whose
# static glibc is installed:  table.sh CXX [EMULATOR...] >TABLE.txt
set -eu
cxx=$1
shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
$cxx -D_GNU_SOURCE -O1 -static -o "$tmp/ref" "$(dirname "$0")/fenv.cpp"
echo '# SPDX-License-Identifier: MIT'
echo '# fenv-check ARGS|status|stdout|stderr, as glibc has them'
for c in round raise operations saved env traps trap; do
	st=0
	"$@" "$tmp/ref" $c >"$tmp/out" 2>/dev/null || st=$?
	printf '%s|%s|%s|\n' $c $st "$(sed 's/$/\\n/' "$tmp/out" | tr -d '\n')"
done
