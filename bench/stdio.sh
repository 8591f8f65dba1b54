#!/bin/sh
# SPDX-License-Identifier: MIT
# stdio and iostream on the runtime against the same source linked
# statically on glibc, musl and dietlibc (C) or glibc (C++), on x86_64: the
# stripped bytes of puts, printf and std::cout programs; the CPU time of
# LINES lines of printf and of std::cout into a file, and of reading a
# MB-megabyte text file line by line with fgets and with std::getline; and
# an iostream program's whole run. Each time is the median of ROUNDS
# interleaved rounds (bench/heap-bench.cpp runs them).
#   bench/stdio.sh [ROUNDS [LINES [MB]]]
set -eu
cd "$(dirname "$0")/.."
rounds=${1:-11} lines=${2:-1000000} mb=${3:-100}
src=$PWD/bench/stdio
out=$PWD/build/bench/stdio
mkdir -p "$out"
[ -f build/default/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default --target console_runtime console_start heap-bench >/dev/null
rm -rf "$out/p"
cmake --install build/default --prefix "$out/p" >/dev/null
pc=$(PKG_CONFIG_PATH="$out/p/lib/x86_64-linux-gnu/pkgconfig" pkg-config --cflags --libs console-program)
cxxflags=$(PKG_CONFIG_PATH="$out/p/lib/x86_64-linux-gnu/pkgconfig" pkg-config --variable=cxxflags console-program)
for t in puts printf lines fgets; do
	# shellcheck disable=SC2086
	gcc -O2 -s -o "$out/$t-ours" "$src/$t.c" $pc
	gcc -O2 -s -static -o "$out/$t-glibc" "$src/$t.c"
	musl-gcc -O2 -s -static -o "$out/$t-musl" "$src/$t.c"
	diet gcc -O2 -s -o "$out/$t-dietlibc" "$src/$t.c" 2>/dev/null
done
for t in cout coutlines getline; do
	# shellcheck disable=SC2086
	g++ -O2 -s $cxxflags -o "$out/$t-ours" "$src/$t.cpp" $pc
	g++ -O2 -s -static -o "$out/$t-glibc" "$src/$t.cpp"
done

echo "| program | ours (bytes) | glibc | musl | dietlibc |"
echo "|---|---|---|---|---|"
for t in puts printf cout; do
	row="| $t"
	for l in ours glibc musl dietlibc; do
		f=$out/$t-$l
		if [ -f "$f" ]; then row="$row | $(stat -c %s "$f")"; else row="$row | -"; fi
	done
	echo "$row |"
done
echo

# The same lines from every build, and a text file to read.
cd "$out"
for f in lines-* coutlines-*; do
	"./$f" 1000 >/dev/null
	mv lines.out "$f.check"
done
for f in lines-*.check coutlines-*.check; do
	cmp -s "$f" lines-glibc.check || { echo "$f: not glibc's lines"; exit 1; }
done
rm -f ./*.check
if [ ! -s "text-$mb" ]; then
	awk -v n=$((mb * 1000000)) 'BEGIN { srand(1); while (s < n) { l = ""; k = int(rand() * 120);
		for (i = 0; i < k; i++) l = l sprintf("%c", 32 + int(rand() * 95)); print l; s += k + 1 } }' >"text-$mb"
fi
progs=
for l in ours glibc musl dietlibc; do
	progs="$progs x86_64:printf:$l=$out/lines-$l x86_64:fgets:$l=$out/fgets-$l"
done
for l in ours glibc; do
	progs="$progs x86_64:cout:$l=$out/coutlines-$l x86_64:getline:$l=$out/getline-$l x86_64:start:$l=$out/cout-$l"
done
# shellcheck disable=SC2086
"$OLDPWD/build/default/bench/heap-bench" "$rounds" printf="$lines" cout="$lines" \
	fgets="$out/text-$mb" getline="$out/text-$mb" $progs
rm -f lines.out
