#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds outside users of an installed tree, a hosted one and a freestanding
# one, through CMake and through pkg-config, and checks what they do: output,
# status, and for the freestanding one every system call of the process.
# Cross-built users run under the emulator, whose own log gives the calls
# from the program's first instruction on, so without the execve.
#   users.sh PREFIX SOURCE_DIR CXX "CXXFLAGS" MULTIARCH [TOOLCHAIN EMULATOR...]
set -eu
p=$1 src=$2 cxx=$3 flags=$4 multiarch=$5
shift 5
toolchain= emu= want="execve read write write write write exit_group "
if [ $# -gt 0 ]; then
	toolchain=-DCMAKE_TOOLCHAIN_FILE=$1
	shift
	emu="$*" want="read write write write write exit_group "
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "$*"; exit 1; }

# check DIR: the two users built into DIR.
check() {
	# shellcheck disable=SC2086
	test "$($emu "$1/user")" = "$(printf '10\nПривет\n')" || fail "$1: hosted user: wrong output"
	if [ -n "$emu" ]; then
		# shellcheck disable=SC2086
		out=$(printf '21\n' | $emu -strace -D "$tmp/log" "$1/freestanding")
	else
		out=$(printf '21\n' | strace -f -qq -o "$tmp/log" "$1/freestanding")
	fi || fail "$1: freestanding user: status $?"
	test "$out" = "twice: 42" || fail "$1: freestanding user: wrong output: $out"
	calls=$(sed -n 's/^[0-9]* *\([a-z_0-9]*\)(.*/\1/p' "$tmp/log" | tr '\n' ' ')
	test "$calls" = "$want" || fail "$1: freestanding user: system calls: $calls"
}

if [ -n "$toolchain" ]; then
	cmake -S "$src/tests/outside" -B "$tmp/cm" "$toolchain" -DCMAKE_PREFIX_PATH="$p" \
		-DCMAKE_FIND_ROOT_PATH="$p" >/dev/null
else
	cmake -S "$src/tests/outside" -B "$tmp/cm" -DCMAKE_CXX_COMPILER="$cxx" \
		-DCMAKE_CXX_FLAGS="$flags" -DCMAKE_LIBRARY_ARCHITECTURE="$multiarch" \
		-DCMAKE_PREFIX_PATH="$p" >/dev/null
fi
cmake --build "$tmp/cm" >/dev/null
check "$tmp/cm"

mkdir "$tmp/pc"
export PKG_CONFIG_PATH="$p/lib/$multiarch/pkgconfig"
# shellcheck disable=SC2046,SC2086
"$cxx" $flags -o "$tmp/pc/user" "$src/tests/outside/user.cpp" $(pkg-config --cflags --libs console)
# shellcheck disable=SC2046,SC2086
"$cxx" $flags -o "$tmp/pc/freestanding" "$src/tests/example.cpp" \
	$(pkg-config --cflags --libs console-program)
check "$tmp/pc"
echo "outside users of $p ($multiarch): ok"
