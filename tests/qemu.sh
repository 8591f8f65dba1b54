#!/bin/sh
# SPDX-License-Identifier: MIT
# prompt-echo, the example program and the C++ program of another
# architecture, run under qemu-user: exact bytes out, nothing on stderr, the
# status, and the system calls as qemu's own -strace log gives them. qemu
# logs the guest from its first instruction on, so the execve (qemu's own)
# is not in it.
# LEAN (1 or 0) says whether this is the size-tuned build, which is held to
# 1 KiB with no initialised writable data.
#   qemu.sh QEMU PROMPT_ECHO EXAMPLE CXX LEAN
set -u
qemu=$1 prog=$2 example=$3 cxx=$4 lean=$5
here=$(dirname "$0")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
prompt='Введите строку: '
pe_calls='write read write exit_group'

# check WHAT EXPECTED-CALLS STATUS [WANTED-STATUS]: compares $tmp/out with
# $tmp/want.
check() {
	calls=$(sed -n 's/^[0-9]* \([a-z_0-9]*\)(.*/\1/p' "$tmp/log" | tr '\n' ' ')
	problem=
	[ "$3" = "${4:-0}" ] || problem="status $3"
	cmp -s "$tmp/out" "$tmp/want" || problem="$problem; stdout differs"
	[ -s "$tmp/err" ] && problem="$problem; stderr: $(cat "$tmp/err")"
	[ "$calls" = "$2 " ] || problem="$problem; calls: $calls"
	if [ -n "$problem" ]; then
		echo "FAIL $1: $problem"
		failed=$((failed + 1))
	else
		echo "ok   $1"
	fi
}

# echo WHAT INPUT ECHO: input and the expected echo as printf formats.
echo_case() {
	# shellcheck disable=SC2059
	printf "$2" >"$tmp/in"
	# shellcheck disable=SC2059
	{ printf '%s' "$prompt"; printf "$3"; } >"$tmp/want"
	$qemu -strace -D "$tmp/log" "$prog" <"$tmp/in" >"$tmp/out" 2>"$tmp/err"
	check "$1" "$pe_calls" $?
}

x80=$(printf '%080d' 0)
x100=$(printf '%0100d' 0)
echo_case "a line" 'hello\n' 'hello\n'
echo_case "no input" '' ''
echo_case "80 bytes, no line feed" "$x80" "$x80"
echo_case "a long line" "$x100\n" "$x80"
echo_case "a zero byte" 'ab\000cd\n' 'ab'
echo_case "invalid UTF-8, CR LF" '\377\376\303(\r\n' '\377\376\303(\r\n'

printf '%s\n' "$x100" >"$tmp/in"
{ printf '%s' "$prompt$x80"; printf '%020d\n' 0; } >"$tmp/want"
{ $qemu -strace -D "$tmp/log" "$prog"; cat; } <"$tmp/in" >"$tmp/out" 2>"$tmp/err"
check "the rest of a long line, to the next reader" "$pe_calls" $?

printf '%s' "$prompt" >"$tmp/want"
$qemu -strace -D "$tmp/log" "$prog" <&- >"$tmp/out" 2>"$tmp/err"
check "stdin closed" "$pe_calls" $?

: >"$tmp/want"
: >"$tmp/out"
printf 'x\n' | $qemu -strace -D "$tmp/log" "$prog" >/dev/full 2>"$tmp/err"
check "stdout full" "$pe_calls" $?

printf 'twice: 42\n' >"$tmp/want"
printf '21\n' | $qemu -strace -D "$tmp/log" "$example" >"$tmp/out" 2>"$tmp/err"
check "numbers, one write per digit" "read write write write write exit_group" $?

# The C++ program: arguments, environment, constructors, destructors and
# atexit in their order, the division helpers, memset and memcpy, main's
# return value; and falling off main's end, 0.
cp "$here/cxx.out" "$tmp/want"
env -i CONSOLE=1 $qemu -strace -D "$tmp/log" "$cxx" 7 'two words' >"$tmp/out" 2>"$tmp/err"
check "C++ program" "$(printf 'write %.0s' $(seq 118))exit_group" $? 7
env -i $qemu "$cxx" >/dev/null 2>&1
st=$?
if [ "$st" = 0 ]; then echo "ok   C++ program, falling off main"; else
	echo "FAIL C++ program, falling off main: status $st"; failed=$((failed + 1)); fi

# The binary: static, no segment both writable and executable, a
# non-executable stack; when lean, at most 1 KiB and no initialised
# writable data.
size=$(wc -c <"$prog")
heads=$(readelf -lW "$prog")
problem=
echo "$heads" | grep -Eq 'INTERP|DYNAMIC' && problem="$problem; dynamic"
echo "$heads" | grep -q 'GNU_STACK.* RW  ' || problem="$problem; stack not RW"
echo "$heads" | awk '$1 == "LOAD" && $7 ~ /W/ && $7 ~ /E/' | grep -q . &&
	problem="$problem; a writable segment is executable"
if [ "$lean" = 1 ]; then
	[ "$size" -le 1024 ] || problem="$problem; $size bytes"
	echo "$heads" | awk '$1 == "LOAD" && $7 ~ /W/ && $5 !~ /^0x0+$/' | grep -q . &&
		problem="$problem; initialised writable data"
fi
if [ -n "$problem" ]; then
	echo "FAIL binary: $problem"
	failed=$((failed + 1))
else
	echo "ok   binary: $size bytes"
fi
[ "$failed" = 0 ]
