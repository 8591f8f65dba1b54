#!/bin/sh
# SPDX-License-Identifier: MIT
# The maths on the runtime against the same source linked statically on
# glibc and musl, on x86_64: the CPU time of CALLS calls each of sin, exp,
# log and pow on spread arguments, the median of ROUNDS interleaved rounds
# (bench/heap-bench.cpp runs them), and the stripped bytes of a program
# that calls sqrt, sin, exp, log and pow.
#   bench/math.sh [ROUNDS [CALLS]]
set -eu
cd "$(dirname "$0")/.."
rounds=${1:-11} calls=${2:-10000000}
src=$PWD/bench/math
out=$PWD/build/bench/math
mkdir -p "$out"
[ -f build/default/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default --target console_runtime console_start heap-bench >/dev/null
rm -rf "$out/p"
cmake --install build/default --prefix "$out/p" >/dev/null
pc=$(PKG_CONFIG_PATH="$out/p/lib/x86_64-linux-gnu/pkgconfig" pkg-config --cflags --libs console-program)
# Each function over its domain: sin and exp on (-10, 10) and (-700, 700),
# log on (0, 1000), pow of (0, 4) to (-5, 5).
progs=
for f in "sin -DFN=sin -DOFFSET=-5 -DSPAN=10" "exp -DFN=exp -DOFFSET=-700 -DSPAN=1400" \
	"log -DFN=log -DOFFSET=0 -DSPAN=1000" "pow -DFN2=pow -DSPAN=10"; do
	set -- $f
	t=$1
	shift
	# shellcheck disable=SC2086
	gcc -O2 -s -fno-builtin "$@" -o "$out/$t-ours" "$src/calls.c" $pc
	gcc -O2 -s -fno-builtin -static "$@" -o "$out/$t-glibc" "$src/calls.c" -lm
	musl-gcc -O2 -s -fno-builtin -static "$@" -o "$out/$t-musl" "$src/calls.c" -lm
	for l in ours glibc musl; do
		progs="$progs x86_64:$t:$l=$out/$t-$l"
	done
done
# shellcheck disable=SC2086
gcc -O2 -s -o "$out/size-ours" "$src/size.c" $pc
gcc -O2 -s -static -o "$out/size-glibc" "$src/size.c" -lm
musl-gcc -O2 -s -static -o "$out/size-musl" "$src/size.c" -lm
echo "| program | ours (bytes) | glibc | musl |"
echo "|---|---|---|---|"
echo "| sqrt, sin, exp, log, pow | $(stat -c %s "$out/size-ours") | $(stat -c %s "$out/size-glibc") | $(stat -c %s "$out/size-musl") |"
echo
# shellcheck disable=SC2086
build/default/bench/heap-bench "$rounds" sin="$calls" exp="$calls" log="$calls" pow="$calls" $progs
