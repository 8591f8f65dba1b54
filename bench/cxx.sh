#!/bin/sh
# SPDX-License-Identifier: MIT
# C++ on the runtime against the same source on glibc, linked statically,
# for both x86 ABIs: the bytes of a program with one throw and of one with
# a std::vector<std::string> and a std::map (stripped), and the CPU time of
# ROUNDS runs of THROWS throws through three frames, each run paired with
# glibc's: the median of the per-run ratios, and each side's best.
#   bench/cxx.sh [ROUNDS] [THROWS]   (ABIS="default" for one of them)
set -eu
cd "$(dirname "$0")/.."
rounds=${1:-21} throws=${2:-100000}
out=build/bench/cxx
mkdir -p "$out"
echo "| ABI | program | runtime (bytes) | glibc -static (bytes) | ratio |"
echo "|---|---|---|---|---|"
abis=${ABIS:-default i386}
for p in $abis; do
	[ -f "build/$p/CMakeCache.txt" ] || cmake --preset "$p" >/dev/null
	cmake --build --preset "$p" --target console_runtime console_start >/dev/null
	rm -rf "${out:?}/$p"
	cmake --install "build/$p" --prefix "$out/$p" >/dev/null
	multiarch=$(ls "$out/$p/lib")
	m32=
	[ "$p" = default ] || m32="-m32 -idirafter /usr/include/x86_64-linux-gnu -isystem /usr/include/x86_64-linux-gnu/c++/12/32 -L/usr/lib/gcc/x86_64-linux-gnu/12/32"
	pc=$(PKG_CONFIG_PATH="$out/$p/lib/$multiarch/pkgconfig" pkg-config --cflags --libs console-program)
	for t in throw containers frames; do
		# shellcheck disable=SC2086
		g++ $m32 -O2 -s -o "$out/$p/$t" "bench/cxx/$t.cpp" $pc
		# shellcheck disable=SC2086
		g++ $m32 -O2 -s -static -o "$out/$p/$t-glibc" "bench/cxx/$t.cpp"
	done
	for t in throw containers; do
		a=$(stat -c %s "$out/$p/$t") b=$(stat -c %s "$out/$p/$t-glibc")
		echo "| $p | $t | $a | $b | $(echo "scale=3; $a / $b" | bc) |"
	done
done
echo
echo "| ABI | throws | runtime / glibc, median per run | runtime best (s) | glibc best (s) |"
echo "|---|---|---|---|---|"
for p in $abis; do
	ratios='' best_a='' best_b=''
	i=0
	while [ $i -lt "$rounds" ]; do
		# CPU time of one run, user and system.
		a=$( { /usr/bin/time -f '%U %S' "$out/$p/frames" "$throws"; } 2>&1 | awk '{print $1 + $2}')
		b=$( { /usr/bin/time -f '%U %S' "$out/$p/frames-glibc" "$throws"; } 2>&1 | awk '{print $1 + $2}')
		ratios="$ratios $(echo "scale=4; $a / $b" | bc)"
		# shellcheck disable=SC2086
		best_a=$(printf '%s\n' $best_a "$a" | sort -g | head -1)
		# shellcheck disable=SC2086
		best_b=$(printf '%s\n' $best_b "$b" | sort -g | head -1)
		i=$((i + 1))
	done
	# shellcheck disable=SC2086
	med=$(printf '%s\n' $ratios | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')
	echo "| $p | $throws | $med | $best_a | $best_b |"
done
