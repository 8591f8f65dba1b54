#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the environment test (env.cpp) with an environment of its own, under
# the emulator if given (qemu-user hands the guest its own), and compares
# its output with glibc's.
#   env.sh EXPECTED PROGRAM [EMULATOR...]
set -u
want=$1 prog=$2
shift 2
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
env -i A=1 B=2 DUP=a Q=q DUP=b "$@" "$prog" >"$tmp"
st=$?
if [ "$st" = 0 ] && cmp -s "$tmp" "$want"; then
	echo "ok   environment"
	exit 0
fi
echo "FAIL environment: status $st"
diff "$want" "$tmp" | head -20
exit 1
