#!/bin/sh
# SPDX-License-Identifier: MIT
# The benchmark in one run for both x86 ABIs: prompt-echo, the floor and the
# bare four calls of each (built by the default and i386 presets), dd, and
# the same program on glibc, musl and dietlibc, linked statically. The i386
# C libraries are Debian's, unpacked here (apt-get download), not installed.
#   bench/run.sh [ROUNDS]
set -eu
cd "$(dirname "$0")/.."
out=build/bench
mkdir -p "$out"
for p in default i386; do
	[ -f "build/$p/CMakeCache.txt" ] || cmake --preset "$p" >/dev/null
	cmake --build --preset "$p" --target prompt-echo floor bare prompt-echo-bench >/dev/null
done
cmake --build --preset i386 --target bare-vdso >/dev/null
sh bench/unpack.sh "$out/deb" musl:i386 musl-dev:i386 dietlibc-dev:i386
root=$out/deb/root

flags="-Os -fno-asynchronous-unwind-tables -s"
src=bench/peer.c
gcc $flags -static "$src" -o "$out/glibc"
musl-gcc $flags -static "$src" -o "$out/musl"
diet -Os gcc $flags "$src" -o "$out/dietlibc"
m32="-m32 -idirafter /usr/include/x86_64-linux-gnu"
# shellcheck disable=SC2086
gcc $m32 $flags -static "$src" -o "$out/glibc-i386"
ml=$root/usr/lib/i386-linux-musl
# shellcheck disable=SC2086
gcc $m32 $flags -static -nostdinc -nostdlib -isystem "$root/usr/include/i386-linux-musl" \
	"$ml/crt1.o" "$ml/crti.o" "$src" "$ml/libc.a" -lgcc "$ml/crtn.o" -o "$out/musl-i386"
dl=$root/usr/lib/i386-linux-gnu/diet
# shellcheck disable=SC2086
gcc $m32 $flags -static -nostdinc -nostdlib -isystem "$dl/include" -D__dietlibc__ \
	"$dl/lib-i386/start.o" "$src" "$dl/lib-i386/libc.a" -lgcc -o "$out/dietlibc-i386"

i=build/i386
exec build/default/bench/prompt-echo-bench "${1:-5000}" \
	"x86_64:glibc=$out/glibc" "x86_64:musl=$out/musl" "x86_64:dietlibc=$out/dietlibc" \
	"i386:prompt-echo=$i/app/prompt-echo" "i386:floor=$i/bench/floor" \
	"i386:bare int \$0x80=$i/bench/bare" "i386:bare vDSO=$i/bench/bare-vdso" \
	"i386:glibc=$out/glibc-i386" "i386:musl=$out/musl-i386" "i386:dietlibc=$out/dietlibc-i386"
