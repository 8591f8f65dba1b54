#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds outside users of an installed tree with gcc and with clang, at -O0
# and -O2 with debug information, through CMake and through pkg-config, and
# checks what they do: a hosted one's output; a freestanding one's output,
# status and every system call of the process; a C++ program's arguments,
# environment, static constructors and destructors, helpers and status, as
# built and with -ffreestanding; the runtime's cases (tests/outside/runtime.cpp)
# with their output, status and stderr; a C program, in a project of C
# alone, its line from the heap; where the ABI has the toolchain's C++
# run-time, the exceptions table (tests/exceptions.txt), the streams' table
# (tests/iostream/iostream.txt, built through CMake), and a program built
# without exceptions and RTTI that links no unwinder; and that the debug
# information and section table are there; and, built with Debian's hardening flags for
# the ABI (dpkg-buildflags) before and after the module's, the C++ program,
# the stack protector, fortified copies and thread_local. Cross-built users
# run under the emulator,
# whose log gives the calls from the program's first instruction on, so
# without the execve.
#   users.sh PREFIX SOURCE_DIR MULTIARCH "GCC" "CLANG" [TARGET EMULATOR...]
# GCC and CLANG are C++ compiler commands with their flags; "" leaves one
# out. Their C compilers are the same commands, named for C.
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

# check DIR COMPILER: the users built into DIR.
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
	st=0
	# shellcheck disable=SC2086
	env -i CONSOLE=1 $emu "$1/cxx-ffreestanding" 7 "two words" >"$tmp/out" || st=$?
	cmp -s "$tmp/out" "$src/tests/cxx.out" && test "$st" = 7 ||
		fail "$1: C++ program, -ffreestanding: status $st: $(diff "$src/tests/cxx.out" "$tmp/out")"
	runtime "$1/runtime" "$2"
	if [ "$cxxrt" = 1 ]; then
		# shellcheck disable=SC2086
		sh "$src/tests/expect.sh" "$src/tests/exceptions.txt" "$1/exceptions" $emu >"$tmp/expect" ||
			fail "$1: exceptions: $(grep -v '^ok' "$tmp/expect")"
		# Without exceptions and RTTI, as before them: no unwinder.
		st=0
		# shellcheck disable=SC2086
		env -i CONSOLE=1 $emu "$1/plain" 7 "two words" >"$tmp/out" || st=$?
		cmp -s "$tmp/out" "$src/tests/cxx.out" && test "$st" = 7 ||
			fail "$1: C++ program, -fno-exceptions -fno-rtti: status $st"
		! readelf -sW "$1/plain" | grep -q ' _Unwind_' || fail "$1/plain: an unwinder"
		# The streams, where CMake built them.
		if [ -x "$1/iostream" ]; then
			(cd "$tmp" && IOSTREAM_PROGRAM="$1/iostream" IOSTREAM_EMULATOR="$emu" sh "$src/tests/expect.sh" \
				"$src/tests/iostream/iostream.txt" "$src/tests/iostream/env.sh" sh) >"$tmp/expect" ||
				fail "$1: iostream: $(grep -v '^ok' "$tmp/expect")"
		fi
	fi
	st=0
	# shellcheck disable=SC2086
	out=$(printf '21\n' | $emu "$1/c" 9) || st=$?
	test "$out $st" = "$(printf 'twice: 42\n4\natexit') 9" || fail "$1: C program: status $st: $out"
	for f in cxx runtime c; do
		readelf -SW "$1/$f" | grep -q ' \.debug_info ' || fail "$1/$f: no debug information"
	done
}

# runtime FILE COMPILER: each case's stdout, status and stderr (| for a
# line feed). A signal is 128 + its number, natively and under qemu-user.
# A pure or deleted virtual call ends as libsupc++ has it, by std::terminate
# where the C++ run-time is linked.
runtime() {
	assert="runtime: $src/tests/outside/runtime.cpp:$(grep -n 'assert(v == 0)' \
		"$src/tests/outside/runtime.cpp" | cut -d: -f1): void check(int): Assertion \`v == 0' failed.|"
	new="operator new: out of memory|"
	terminate=
	if [ "$cxxrt" = 1 ]; then
		new="terminate called after throwing an instance of 'std::bad_alloc'|  what():  std::bad_alloc|"
		terminate="terminate called without an active exception|"
	fi
	while IFS=";" read -r what status out err; do
		run "$1" "$what"
		got="$st;$(tr '\n' '|' <"$tmp/out");$(tr '\n' '|' <"$tmp/err")"
		test "$got" = "$status;$out;$err" || fail "$1 $what: $got, not $status;$out;$err"
	done <<-EOF
		return;3;a2|a1|~global|;
		exit;4;a2|a1|~global|;
		exit-in-handler;5;a3|a2|a1|~global|;
		_Exit;6;;
		_exit;7;;
		abort;134;;
		assert;134;;$assert
		many;0;1100 in reverse|a2|a1|~global|;
		virtual;0;16|~square|a2|a1|~global|;
		pure;134;;pure virtual method called|$terminate
		deleted;134;;deleted virtual method called|$terminate
		delete;134;null|;free(): invalid pointer|
		array-delete;0;2|a2|a1|~global|;
		recursive;134;;terminate called after throwing an instance of '__gnu_cxx::recursive_init_error'|  what():  std::exception|
		heap;134;heap ok|handler|;$new
		mem;0;mem ok|a2|a1|~global|;
	EOF
}

# hardened DIR CXX ORDER: programs built with Debian's hardening flags for
# the ABI, ORDER (before or after) the module's own, and what they do.
hardened() {
	mkdir "$1"
	m=$(pkg-config --cflags --libs console-program)
	[ "$3" = before ] && set -- "$1" "$2" "$h $m" "$h" || set -- "$1" "$2" "$m $h" "$h"
	# shellcheck disable=SC2086
	$2 -o "$1/cxx" "$src/tests/cxx.cpp" $3
	st=0
	# shellcheck disable=SC2086
	env -i CONSOLE=1 $emu "$1/cxx" 7 "two words" >"$tmp/out" || st=$?
	cmp -s "$tmp/out" "$src/tests/cxx.out" && test "$st" = 7 ||
		fail "$1: C++ program: status $st: $(diff "$src/tests/cxx.out" "$tmp/out")"
	# shellcheck disable=SC2086
	$2 -o "$1/tls" "$src/tests/tls.cpp" "$src/tests/tls_other.cpp" $3
	# shellcheck disable=SC2086
	test "$($emu "$1/tls")" = "tls ok" || fail "$1: thread_local: $($emu "$1/tls")"
	# A protector, where the flags ask for one (not on hppa or alpha).
	case $4 in *-fstack-protector*)
		# shellcheck disable=SC2086
		$2 -o "$1/smash" "$src/tests/smash.cpp" $3
		aborts "$1/smash" "" "*** stack smashing detected ***: terminated" ;;
	esac
	# Fortified copies, where the ABI has a C library's headers to fortify.
	echo '#include <cstring>' | $2 -fsyntax-only -x c++ - 2>/dev/null || return 0
	# shellcheck disable=SC2086
	$2 -o "$1/fortified" "$src/tests/outside/fortified.cpp" $3
	# shellcheck disable=SC2086
	test "$($emu "$1/fortified")" = "fortified: copied" || fail "$1: fortified: in bounds"
	# glibc fortifies optimised code alone, and sh4 holds programs to -O0.
	# shellcheck disable=SC2086
	echo | $2 $3 -dM -E -x c++ - 2>/dev/null | grep -q __OPTIMIZE__ || return 0
	aborts "$1/fortified" over "*** buffer overflow detected ***: terminated"
}

# aborts PROGRAM ARG MESSAGE: it ends by SIGABRT with MESSAGE alone on stderr.
aborts() {
	# shellcheck disable=SC2086
	run "$1" $2
	err=$(cat "$tmp/err")
	test "$st;$err" = "134;$3" || fail "$1 $2: status $st: $err"
}

# run PROGRAM [ARG...]: under the emulator, if any, with its stdout in
# $tmp/out, its stderr in $tmp/err and its status in $st. The shell's own
# word on a signal goes where stderr goes at the wait: /dev/null, with the
# program's own stderr apart; and qemu-user's line on a guest's fatal signal
# is not the program's.
run() {
	st=0
	# shellcheck disable=SC2016,SC2086
	{ sh -c 'exec "$@" 2>"$0"' "$tmp/err.all" $emu "$@" >"$tmp/out"; } 2>/dev/null || st=$?
	grep -v '^qemu: uncaught target signal' "$tmp/err.all" >"$tmp/err" || :
}

ulimit -c 0	# a signal's status alone, no core file
# Debian's hardening flags for the ABI's Debian name; where it has none,
# dpkg-buildflags speaks for the host.
deb=$(dpkg-architecture -t "$multiarch" -qDEB_HOST_ARCH 2>/dev/null) || deb=$(dpkg --print-architecture)
h=
for f in CPPFLAGS CXXFLAGS LDFLAGS; do
	h="$h $(DEB_HOST_ARCH=$deb dpkg-buildflags --get $f)"
done
export PKG_CONFIG_PATH="$p/lib/$multiarch/pkgconfig"
# Exceptions and RTTI are in where the toolchain's C++ run-time is linked.
cxxrt=0
pkg-config --libs console-program | grep -q -- -lsupc++ && cxxrt=1
for name in gcc clang; do
	eval "cxx=\$$name"
	[ -n "$cxx" ] || continue
	cc=$(echo "$cxx" | sed 's/clang++/clang/; s/g++/gcc/')
	for opt in O0 O2; do
		build=Debug
		[ "$opt" = O0 ] || build=RelWithDebInfo
		d=$tmp/$name-$opt
		if [ -n "$target" ]; then
			set -- -DCMAKE_TOOLCHAIN_FILE="$src/cmake/cross.cmake" -DCONSOLE_TARGET="$target" \
				-DCONSOLE_COMPILER="$name" -DCMAKE_FIND_ROOT_PATH="$p"
		else
			# The link's own flags apart: clang warns of them in a compile.
			c=${cxx%% *} flags= ldflags=
			for f in ${cxx#"$c"}; do
				case $f in
				-L*) ldflags="$ldflags $f" ;;
				*) flags="$flags $f" ;;
				esac
			done
			set -- -DCMAKE_CXX_COMPILER="$c" -DCMAKE_CXX_FLAGS="$flags" \
				-DCMAKE_C_COMPILER="${cc%% *}" -DCMAKE_C_FLAGS="$flags" \
				-DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_LIBRARY_ARCHITECTURE="$multiarch"
		fi
		# The C program's project is of C alone, the rest of C++ alone.
		for t in cm: cm-c:/c; do
			cmake -S "$src/tests/outside${t#*:}" -B "$d/${t%:*}" -DCMAKE_BUILD_TYPE=$build \
				-DCMAKE_PREFIX_PATH="$p" -DHOSTED="${HOSTED:-1}" -DCXXRT=$cxxrt --no-warn-unused-cli "$@" >/dev/null
			cmake --build "$d/${t%:*}" >/dev/null
		done
		cp "$d/cm-c/c" "$d/cm/c"
		check "$d/cm" "$name"

		# console-program.pc speaks gcc, and on n64 clang spells sym32 otherwise.
		if [ "$name" = clang ] && pkg-config --cflags console-program | grep -q -- -msym32; then
			continue
		fi
		mkdir "$d/pc"
		# shellcheck disable=SC2046,SC2086
		[ "${HOSTED:-1}" = 0 ] ||
			$cxx -$opt -o "$d/pc/user" "$src/tests/outside/user.cpp" $(pkg-config --cflags --libs console)
		for t in freestanding:example.cpp cxx:cxx.cpp cxx-ffreestanding:cxx.cpp \
			runtime:outside/runtime.cpp; do
			f=
			[ "${t%:*}" != cxx-ffreestanding ] || f="-ffreestanding -Wno-return-type"
			# shellcheck disable=SC2046,SC2086
			$cxx -std=c++17 -$opt -g $f -o "$d/pc/${t%:*}" "$src/tests/${t#*:}" \
				$(pkg-config --cflags --libs console-program)
		done
		if [ "$cxxrt" = 1 ]; then
			# shellcheck disable=SC2046,SC2086
			$cxx -std=c++17 -$opt -g -o "$d/pc/exceptions" "$src/tests/exceptions.cpp" \
				"$src/tests/exceptions_other.cpp" $(pkg-config --cflags --libs console-program) \
				-fthreadsafe-statics	# its guarded static
			# shellcheck disable=SC2046,SC2086
			$cxx -$opt -g -fno-exceptions -fno-rtti -o "$d/pc/plain" "$src/tests/cxx.cpp" \
				$(pkg-config --cflags --libs console-program)
		fi
		# shellcheck disable=SC2046,SC2086
		$cc -Wall -Werror -$opt -g -o "$d/pc/c" "$src/tests/outside/c.c" \
			$(pkg-config --cflags --libs console-program)
		check "$d/pc" "$name"

	done
	[ "$name" = clang ] && pkg-config --cflags console-program | grep -q -- -msym32 && continue
	# After the module's -O0 (sh4), the flags' -O2 would meet the compiler's
	# miscompile that the -O0 is there for.
	orders="before after"
	pkg-config --cflags console-program | grep -q -- -O0 && orders=before
	for order in $orders; do
		hardened "$tmp/$name-hardened-$order" "$cxx" "$order"
	done
done
echo "outside users of $p ($multiarch): ok"
