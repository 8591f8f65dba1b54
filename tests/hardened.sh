#!/bin/sh
# SPDX-License-Identifier: MIT
# thread_local and the stack protector in programs of their own, natively or
# under the emulator given: the thread_local program's output and status;
# the overrun built with each -fstack-protector form ends by SIGABRT with
# the protector's message alone on stderr, and built without one it is not
# caught (no message, no SIGABRT). SSP 0: the compiler has no protector for
# this ABI, so every build is the unprotected one.
#   hardened.sh SSP TLS SMASH-NONE SMASH SMASH-STRONG SMASH-ALL [EMULATOR...]
set -u
ulimit -c 0
ssp=$1 tls=$2 none=$3
shift 3
protected="$1 $2 $3"
shift 3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
abrt=$((128 + 6))

verdict() {
	if [ -n "$2" ]; then
		echo "FAIL $1:$2"
		failed=$((failed + 1))
	else
		echo "ok   $1"
	fi
}

# run PROGRAM: its stdout and stderr in $tmp, less qemu's own report of
# the signal; its status in $st. The shell's own report of the signal goes
# nowhere: the program's redirections are its own, not the waiting shell's.
run() {
	( (exec "$@" >"$tmp/out" 2>"$tmp/raw" </dev/null); exit $?) 2>/dev/null
	st=$?
	grep -v '^qemu: uncaught target signal' "$tmp/raw" >"$tmp/err"
}

run "$@" "$tls"
problem=
[ "$st" = 0 ] || problem=" status $st"
[ "$(cat "$tmp/out")" = "tls ok" ] || problem="$problem; stdout: $(cat "$tmp/out")"
[ -s "$tmp/err" ] && problem="$problem; stderr: $(cat "$tmp/err")"
verdict "thread_local" "$problem"

printf '*** stack smashing detected ***: terminated\n' >"$tmp/msg"
for p in $protected $none; do
	run "$@" "$p"
	problem=
	if [ "$ssp" = 1 ] && [ "$p" != "$none" ]; then
		[ "$st" = "$abrt" ] || problem=" status $st"
		cmp -s "$tmp/err" "$tmp/msg" || problem="$problem; stderr: $(cat "$tmp/err")"
		[ -s "$tmp/out" ] && problem="$problem; stdout: $(cat "$tmp/out")"
		verdict "$(basename "$p"): caught" "$problem"
	else
		[ "$st" = "$abrt" ] && problem=" SIGABRT"
		[ -s "$tmp/err" ] && problem="$problem; stderr: $(cat "$tmp/err")"
		verdict "$(basename "$p"): not caught (status $st)" "$problem"
	fi
done
[ "$failed" = 0 ]
