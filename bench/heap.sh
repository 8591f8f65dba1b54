#!/bin/sh
# SPDX-License-Identifier: MIT
# The heap benchmark for both x86 ABIs: bench/heap/'s workloads on the
# runtime ("ours", built by the default and i386 presets), on glibc, musl
# and dietlibc linked statically (musl and dietlibc: churn alone, the C
# one), and on glibc linked dynamically with mimalloc, jemalloc and
# tcmalloc; then the heap's share of a program's size. The i386 peers are
# Debian's, unpacked here, not installed. Steps: the workloads' own unless
# given.
#   bench/heap.sh [ROUNDS [WORKLOAD=STEPS...]]
set -eu
cd "$(dirname "$0")/.."
rounds=${1:-11}
[ $# -eq 0 ] || shift
out=build/bench/heap
mkdir -p "$out"
heaps=
for p in default i386; do
	cmake --preset "$p" >/dev/null
	cmake --build --preset "$p" --target console_runtime >/dev/null
	# Until a preset's runtime has a heap, its ABI's peers alone.
	if nm "build/$p/runtime/libconsole-program.a" | grep -q ' T malloc$'; then
		cmake --build --preset "$p" --target heap-churn heap-map heap-strings heap-one heap-empty >/dev/null
		heaps="$heaps $p"
	else
		echo "ours: left out for $p, its runtime has no malloc"
	fi
done
cmake --build --preset default --target heap-bench >/dev/null
sh bench/unpack.sh build/bench/deb musl:i386 musl-dev:i386 dietlibc-dev:i386 \
	libmimalloc2.0:i386 libjemalloc2:i386 libtcmalloc-minimal4:i386
root=$PWD/build/bench/deb/root

b=bench/heap
progs=
for abi in x86_64 i386; do
	m=
	lib=/usr/lib/x86_64-linux-gnu
	pre=default
	if [ $abi = i386 ]; then
		m="-m32 -idirafter /usr/include/x86_64-linux-gnu"
		lib=$root/usr/lib/i386-linux-gnu
		pre=i386
	fi
	for w in churn map strings; do
		case " $heaps " in *" $pre "*) progs="$progs $abi:$w:ours=build/$pre/bench/heap-$w" ;; esac
		o=$out/$w-$abi
		src=$b/$w.cpp
		cc="g++ $m -O2 -std=c++20 -fno-exceptions -fno-rtti"
		[ $w != churn ] || { src=$b/churn.c; cc="gcc $m -O2"; }
		$cc -static "$src" -o "$o-glibc"
		peers=glibc
		if [ $w = churn ]; then
			peers="glibc musl dietlibc"
			if [ $abi = x86_64 ]; then
				musl-gcc -O2 -static "$src" -o "$o-musl"
				diet gcc -O2 "$src" -o "$o-dietlibc"
			else
				ml=$root/usr/lib/i386-linux-musl
				# shellcheck disable=SC2086
				gcc $m -O2 -static -nostdinc -nostdlib -isystem "$root/usr/include/i386-linux-musl" \
					"$ml/crt1.o" "$ml/crti.o" "$src" "$ml/libc.a" -lgcc "$ml/crtn.o" -o "$o-musl"
				dl=$root/usr/lib/i386-linux-gnu/diet
				# shellcheck disable=SC2086
				gcc $m -O2 -static -nostdinc -nostdlib -isystem "$dl/include" -D__dietlibc__ \
					"$dl/lib-i386/start.o" "$src" "$dl/lib-i386/libc.a" -lgcc -o "$o-dietlibc"
			fi
		fi
		for a in mimalloc:mimalloc.so.2 jemalloc:jemalloc.so.2 tcmalloc:tcmalloc_minimal.so.4; do
			$cc "$src" -L"$lib" -l:lib"${a#*:}" -Wl,-rpath,"$lib" -o "$o-${a%%:*}"
			peers="$peers ${a%%:*}"
		done
		for p in $peers; do
			progs="$progs $abi:$w:$p=$o-$p"
		done
	done
done

# shellcheck disable=SC2086
build/default/bench/heap-bench "$rounds" "$@" $progs
echo
for p in $heaps; do
	one=$(stat -c %s "build/$p/bench/heap-one")
	empty=$(stat -c %s "build/$p/bench/heap-empty")
	echo "$p: one malloc and one free, $one bytes: $((one - empty)) over an empty main's $empty"
done
