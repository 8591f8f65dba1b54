#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the streams program once per line of a table and compares the
# system calls it makes: from qemu's -strace log under an emulator, from
# strace natively. A line: HOW|CASE|CALLS, HOW "pipe" (stdout and stderr
# to pipes, stdin /dev/null) or "tty" (on a terminal that script(1) opens:
# natively only); CALLS the reads, writes, ioctls, closes and exit_group in
# order, as name(fd) and read(fd,count), write(fd,count), any descriptor
# past 2 as N (an emulator takes some of its own).
#   calls.sh TABLE PROGRAM [EMULATOR...]
set -u
table=$1 prog=$2
shift 2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
# The calls of a log, either tool's, one line.
calls() {
	sed -n 's/^\([0-9]* \)\{0,1\}\(read\|write\)(\([0-9]*\),.*[, ]\([0-9]*\)) *= .*/\2(\3,\4)/p
		s/^\([0-9]* \)\{0,1\}\(ioctl\|close\|exit_group\)(\([0-9]*\)[,)].*/\2(\3)/p' "$1" |
		sed '/^exit_group/!s/(\([3-9]\|[1-9][0-9][0-9]*\)\([,)]\)/(N\2/' | tr '\n' ' ' | sed 's/ $//'
}
while IFS='|' read -r how case want; do
	case $how in '#'*) continue ;; esac
	if [ $# -gt 0 ]; then
		[ "$how" = pipe ] || continue
		"$@" -strace -D "$tmp/log" "$prog" "$case" </dev/null 2>&1 | cat >/dev/null
	elif [ "$how" = pipe ]; then
		strace -o "$tmp/log" "$prog" "$case" </dev/null 2>&1 | cat >/dev/null
	else
		script -qec "strace -o '$tmp/log' '$prog' '$case'" /dev/null </dev/null >/dev/null
	fi
	got=$(calls "$tmp/log")
	if [ "$got" = "$want" ]; then
		echo "ok   $how $case"
	else
		echo "FAIL $how $case: $got"
		failed=$((failed + 1))
	fi
done <"$table"
[ "$failed" = 0 ]
