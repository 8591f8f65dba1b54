#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the freestanding routine tests (routines.cpp) under an emulator:
# the tables, the written lines, and a failed read's -errno.
#   routines.sh PROGRAM EMULATOR...
set -u
prog=$1
shift
failed=0
out=$("$@" "$prog")
st=$?
[ "$st" = 0 ] || { echo "FAIL tables: $st failures"; failed=1; }
bad=$(echo "$out" | awk 'NF == 2 && $1 != $2' | head -3)
[ -z "$bad" ] || { echo "FAIL iprint: $bad"; failed=1; }
[ "$(echo "$out" | awk 'NF == 2' | wc -l)" = 6 ] || { echo "FAIL iprint: $out"; failed=1; }
[ "$(echo "$out" | tail -1)" = hello ] || { echo "FAIL sprintLF: $out"; failed=1; }
"$@" "$prog" 9 <&- || { echo "FAIL sread, stdin closed: not -EBADF"; failed=1; }
"$@" "$prog" 21 </ || { echo "FAIL sread, a directory: not -EISDIR"; failed=1; }
[ "$failed" = 0 ] && echo "ok   routine tables, output and failed reads"
[ "$failed" = 0 ]
