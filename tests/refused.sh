#!/bin/sh
# SPDX-License-Identifier: MIT
# A process whose exit_group is refused (a seccomp rule; here strace's fault
# injection) still ends, with its status, through exit; with exit refused
# as well it traps where it stands, instead of running on into its data.
#   refused.sh PROMPT_ECHO CXX
set -u
prog=$1 cxx=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

# run WHAT WANTED-STATUS WANTED-LAST-CALLS INJECTED PROGRAM...
run() {
	what=$1 want=$2 calls=$3 inject=$4
	shift 4
	st=$( (printf 'hi\n' | strace -qq -o "$tmp/log" -e inject="$inject":error=EPERM "$@" \
		>/dev/null 2>"$tmp/err"; echo $?) 2>/dev/null)
	got=$(sed -n 's/^\([a-z_]*\)(\([0-9]*\)).*/\1(\2)/p' "$tmp/log" | tail -2 | tr '\n' ' ')
	if [ "$st" = "$want" ] && [ "$got" = "$calls" ] && [ ! -s "$tmp/err" ]; then
		echo "ok   $what"
	else
		echo "FAIL $what: status $st, last calls $got $(cat "$tmp/err")"
		failed=$((failed + 1))
	fi
}

run "quit: exit_group refused" 0 "exit_group(0) exit(0) " exit_group "$prog"
run "main's return: exit_group refused" 7 "exit_group(7) exit(7) " exit_group "$cxx" 7
# 128 + SIGILL: x86's trap is ud2.
run "both refused: a trap" 132 "exit_group(0) exit(0) " exit_group,exit "$prog"
[ "$failed" = 0 ]
