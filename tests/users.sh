#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds outside users of an installed tree with gcc and with clang, at -O0
# and -Os, through CMake and through pkg-config, and checks what they do: a
# hosted one's output; a freestanding one's output, status and every system
# call of the process; and a C++ program's arguments, environment, static
# constructors and destructors, helpers and status. Cross-built users run
# under the emulator, whose log gives the calls from the program's first
# instruction on, so without the execve.
#   users.sh PREFIX SOURCE_DIR MULTIARCH "GCC" "CLANG" [TARGET EMULATOR...]
# GCC and CLANG are compiler commands with their flags; "" leaves one out.
# HOSTED=0 in the environment leaves out the hosted user, where the ABI has
# no C++ runtime that runs.
set -eu
p=$1 src=$2 multiarch=$3 gcc=$4 clang=$5
shift 5
target= emu= want="execve read write write write write exit_group "
if [ $# -gt 0 ]; then
	target=$1
	shift
	emu="$*" want="read write write write write exit_group "
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "$*"; exit 1; }

# check DIR: the three users built into DIR.
check() {
	# shellcheck disable=SC2086
	[ "${HOSTED:-1}" = 0 ] || test "$($emu "$1/user")" = "$(printf '10\nПривет\n')" ||
		fail "$1: hosted user: wrong output"
	if [ -n "$emu" ]; then
		# shellcheck disable=SC2086
		out=$(printf '21\n' | $emu -strace -D "$tmp/log" "$1/freestanding")
	else
		out=$(printf '21\n' | strace -f -qq -o "$tmp/log" "$1/freestanding")
	fi || fail "$1: freestanding user: status $?"
	test "$out" = "twice: 42" || fail "$1: freestanding user: wrong output: $out"
	calls=$(sed -n 's/^[0-9]* *\([a-z_0-9]*\)(.*/\1/p' "$tmp/log" | tr '\n' ' ')
	test "$calls" = "$want" || fail "$1: freestanding user: system calls: $calls"
	st=0
	# shellcheck disable=SC2086
	env -i CONSOLE=1 $emu "$1/cxx" 7 "two words" >"$tmp/out" || st=$?
	cmp -s "$tmp/out" "$src/tests/cxx.out" || fail "$1: C++ program: $(diff "$src/tests/cxx.out" "$tmp/out")"
	test "$st" = 7 || fail "$1: C++ program: status $st, not main's 7"
	# shellcheck disable=SC2086
	env -i $emu "$1/cxx" >/dev/null || fail "$1: C++ program: falling off main: status $?"
}

export PKG_CONFIG_PATH="$p/lib/$multiarch/pkgconfig"
for name in gcc clang; do
	eval "cxx=\$$name"
	[ -n "$cxx" ] || continue
	for opt in O0 Os; do
		build=Debug
		[ "$opt" = O0 ] || build=MinSizeRel
		d=$tmp/$name-$opt
		if [ -n "$target" ]; then
			set -- -DCMAKE_TOOLCHAIN_FILE="$src/cmake/cross.cmake" -DCONSOLE_TARGET="$target" \
				-DCONSOLE_COMPILER="$name" -DCMAKE_FIND_ROOT_PATH="$p"
		else
			cc=${cxx%% *}
			set -- -DCMAKE_CXX_COMPILER="$cc" -DCMAKE_CXX_FLAGS="${cxx#"$cc"}" \
				-DCMAKE_LIBRARY_ARCHITECTURE="$multiarch"
		fi
		cmake -S "$src/tests/outside" -B "$d/cm" -DCMAKE_BUILD_TYPE=$build \
			-DCMAKE_PREFIX_PATH="$p" -DHOSTED="${HOSTED:-1}" "$@" >/dev/null
		cmake --build "$d/cm" >/dev/null
		check "$d/cm"

		# console-program.pc speaks gcc, and on n64 clang spells sym32 otherwise.
		if [ "$name" = clang ] && pkg-config --cflags console-program | grep -q -- -msym32; then
			continue
		fi
		mkdir "$d/pc"
		# shellcheck disable=SC2046,SC2086
		[ "${HOSTED:-1}" = 0 ] ||
			$cxx -$opt -o "$d/pc/user" "$src/tests/outside/user.cpp" $(pkg-config --cflags --libs console)
		for t in freestanding:example cxx:cxx; do
			# shellcheck disable=SC2046,SC2086
			$cxx -$opt -o "$d/pc/${t%:*}" "$src/tests/${t#*:}.cpp" \
				$(pkg-config --cflags --libs console-program)
		done
		check "$d/pc"
	done
done
echo "outside users of $p ($multiarch): ok"
