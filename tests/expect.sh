#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a program once per line of a table, under the
# emulator if given, and compares its status, standard output and standard
# error. A line: ARGS|STATUS|STDOUT|STDERR[|STDIN], all but the first two as
# printf formats, standard input /dev/null where there is no STDIN;
# a status above 128 is death by that signal less 128, !STATUS any other,
# and STDOUT * any output. qemu-user's own line
# on a guest's death by signal is not the program's and is left out.
#   expect.sh TABLE PROGRAM [EMULATOR...]
set -u
table=$1 prog=$2
shift 2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
while IFS='|' read -r args want out err in; do
	case $args in '#'*) continue ;; esac
	src=/dev/null
	if [ -n "$in" ]; then
		# shellcheck disable=SC2059
		printf "$in" >"$tmp/in"
		src=$tmp/in
	fi
	# shellcheck disable=SC2086
	(exec "$@" "$prog" $args) <"$src" >"$tmp/out" 2>"$tmp/err.raw"
	st=$?
	grep -v '^qemu: uncaught target signal' "$tmp/err.raw" >"$tmp/err"
	# shellcheck disable=SC2059
	printf "$out" >"$tmp/want.out"
	# shellcheck disable=SC2059
	printf "$err" >"$tmp/want.err"
	problem=
	case $want in
	!*) [ "$st" != "${want#!}" ] || problem="status $st" ;;
	*) [ "$st" = "$want" ] || problem="status $st" ;;
	esac
	[ "$out" = '*' ] || cmp -s "$tmp/out" "$tmp/want.out" ||
		problem="$problem; stdout: $(cat "$tmp/out")"
	cmp -s "$tmp/err" "$tmp/want.err" || problem="$problem; stderr: $(cat "$tmp/err")"
	if [ -n "$problem" ]; then
		echo "FAIL ${prog##*/} $args: $problem"
		failed=$((failed + 1))
	else
		echo "ok   ${prog##*/} $args"
	fi
done <"$table"
[ "$failed" = 0 ]
