#!/bin/sh
# SPDX-License-Identifier: MIT
# The streams on the runtime against the same source on glibc, linked
# statically, for both x86 ABIs: the CPU time of writing LINES lines to a
# file, and of reading the file back (some 100 MB at the default) by fgets
# and by getc, ROUNDS runs each paired with glibc's: the median of the
# per-run ratios, and each side's best.
#   bench/stdio.sh [ROUNDS] [LINES]   (ABIS="default" for one of them)
set -eu
cd "$(dirname "$0")/.."
rounds=${1:-11} lines=${2:-2000000}
out=build/bench/stdio
mkdir -p "$out"
abis=${ABIS:-default i386}
echo "| ABI | task | runtime / glibc, median per run | runtime best (s) | glibc best (s) |"
echo "|---|---|---|---|---|"
for p in $abis; do
	[ -f "build/$p/CMakeCache.txt" ] || cmake --preset "$p" >/dev/null
	cmake --build --preset "$p" --target console_runtime console_start >/dev/null
	rm -rf "${out:?}/$p"
	cmake --install "build/$p" --prefix "$out/$p" >/dev/null
	multiarch=$(ls "$out/$p/lib")
	m32=
	[ "$p" = default ] || m32="-m32 -idirafter /usr/include/x86_64-linux-gnu -isystem /usr/include/x86_64-linux-gnu/c++/12/32 -L/usr/lib/gcc/x86_64-linux-gnu/12/32"
	pc=$(PKG_CONFIG_PATH="$out/$p/lib/$multiarch/pkgconfig" pkg-config --cflags --libs console-program)
	# shellcheck disable=SC2086
	g++ $m32 -O2 -s -o "$out/$p/lines" bench/stdio/lines.cpp $pc
	# shellcheck disable=SC2086
	g++ $m32 -O2 -s -static -o "$out/$p/lines-glibc" bench/stdio/lines.cpp
	data="$out/$p/data"
	for task in write fgets getc; do
		ratios='' best_a='' best_b=''
		i=0
		while [ $i -lt "$rounds" ]; do
			# CPU time of one run, user and system.
			a=$( { /usr/bin/time -f '%U %S' "$out/$p/lines" $task "$data" "$lines"; } 2>&1 | awk '{print $1 + $2}')
			b=$( { /usr/bin/time -f '%U %S' "$out/$p/lines-glibc" $task "$data" "$lines"; } 2>&1 | awk '{print $1 + $2}')
			ratios="$ratios $(echo "scale=4; $a / ($b + 0.001)" | bc)"
			# shellcheck disable=SC2086
			best_a=$(printf '%s\n' $best_a "$a" | sort -g | head -1)
			# shellcheck disable=SC2086
			best_b=$(printf '%s\n' $best_b "$b" | sort -g | head -1)
			i=$((i + 1))
		done
		# shellcheck disable=SC2086
		med=$(printf '%s\n' $ratios | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')
		echo "| $p | $task | $med | $best_a | $best_b |"
	done
	rm -f "$data"
done
