#!/bin/sh
# SPDX-License-Identifier: MIT
# The string functions' benchmark for both x86 ABIs: bench/string.c on the
# runtime ("ours", built by the default and i386 presets), on glibc and on
# musl, each linked statically (the i386 musl Debian's, unpacked here, not
# installed), each run in turn on one processor; then a table of
# each function's cycles per call on ours and its ratio to each peer's
# (below 1: ours is faster).
#   bench/string.sh [ROUNDS]
set -eu
cd "$(dirname "$0")/.."
rounds=${1:-5}
out=build/bench/string
mkdir -p "$out"
for p in default i386; do
	cmake --preset "$p" >/dev/null
	cmake --build --preset "$p" --target string-bench >/dev/null
done
sh bench/unpack.sh build/bench/deb musl:i386 musl-dev:i386
root=$PWD/build/bench/deb/root
src=bench/string.c
gcc -O2 -static "$src" -o "$out/x86_64-glibc"
musl-gcc -O2 -static "$src" -o "$out/x86_64-musl"
m="-m32 -idirafter /usr/include/x86_64-linux-gnu"
# shellcheck disable=SC2086
gcc $m -O2 -static "$src" -o "$out/i386-glibc"
ml=$root/usr/lib/i386-linux-musl
# shellcheck disable=SC2086
gcc $m -O2 -static -nostdinc -nostdlib -isystem "$root/usr/include/i386-linux-musl" \
	-isystem "$(gcc -print-file-name=include)" \
	"$ml/crt1.o" "$ml/crti.o" "$src" "$ml/libc.a" -lgcc "$ml/crtn.o" -o "$out/i386-musl"

# Each program ROUNDS times, in turn, on one processor; each figure the
# least of its rounds.
least() {
	awk '{ k = $1 " " $2 " " $3; if (!(k in v) || $4 < v[k]) v[k] = $4; if (!(k in o)) o[k] = n++ }
		END { for (k in v) print o[k], k, v[k] }' "$@" | sort -n | cut -d ' ' -f 2-
}
cpu=$(($(nproc) - 1))
for abi in x86_64 i386; do
	pre=default
	[ $abi = x86_64 ] || pre=i386
	for r in $(seq "$rounds"); do
		for lib in ours glibc musl; do
			prog=$out/$abi-$lib
			[ $lib != ours ] || prog=build/$pre/bench/string-bench
			taskset -c "$cpu" "$prog" 2>"$out/$abi-$lib.$r"
		done
	done
	for lib in ours glibc musl; do
		least "$out/$abi-$lib".[0-9]* >"$out/$abi-$lib.txt"
		rm "$out/$abi-$lib".[0-9]*
	done
	echo
	echo "$abi: cycles per call on ours, and ours / glibc, ours / musl"
	echo
	echo "| function | aligned | 8 | 64 | 512 | 4096 | 1 MiB |"
	echo "|---|---|---|---|---|---|---|"
	paste -d ' ' "$out/$abi-ours.txt" "$out/$abi-glibc.txt" "$out/$abi-musl.txt" | awk '
		{
			key = $1 " " $3
			if (!(key in seen)) { seen[key] = 1; order[++n] = key }
			cell[key] = cell[key] sprintf(" %s<br>%.2f<br>%.2f |", $4, $4 / $8, $4 / $12)
		}
		END {
			for (i = 1; i <= n; i++) {
				split(order[i], k, " ")
				printf "| %s | %s |%s\n", k[1], k[2] == "a" ? "yes" : "no", cell[order[i]]
			}
		}'
done
