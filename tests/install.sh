#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix and moves it elsewhere, builds the
# outside users against it there, checks the man pages and the .debs' contents.
# A cross build names its target and emulator, as users.sh takes them.
#   install.sh BUILD_DIR SOURCE_DIR MULTIARCH "GCC" "CLANG" [TARGET EMULATOR...]
set -eu
build=$1 src=$2 multiarch=$3 gcc=$4 clang=$5
shift 5
emu=
[ $# -eq 0 ] || emu=$(shift; echo "$*")	# what follows the target
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "$*"; exit 1; }

cmake --install "$build" --prefix "$tmp/p" >/dev/null
mv "$tmp/p" "$tmp/moved"	# everything installed must work from anywhere
p=$tmp/moved
for f in bin/prompt-echo share/man/man1/prompt-echo.1.gz include/console/console.hpp include/console/console.h \
	share/man/man3/console.3.gz share/man/man3/console_sprint.3.gz share/man/man7/console-program.7.gz \
	"lib/$multiarch/libconsole.a" "lib/$multiarch/libconsole-program.a" \
	"lib/$multiarch/console-start.o" "lib/$multiarch/pkgconfig/console.pc" \
	"lib/$multiarch/pkgconfig/console-program.pc" "lib/$multiarch/console-lean.o" \
	"lib/$multiarch/console-lean.ld" "lib/$multiarch/pkgconfig/console-program-lean.pc" \
	"lib/$multiarch/cmake/console/console-config.cmake"; do
	test -f "$p/$f" || fail "not installed: $f"
done
# shellcheck disable=SC2086
test "$(printf 'hi\n' | $emu "$p/bin/prompt-echo")" = "$(printf 'Введите строку: hi')"

sh "$src/tests/users.sh" "$p" "$src" "$multiarch" "$gcc" "$clang" "$@"

# The lean start-up through pkg-config: it takes a program with nothing to
# run around main, its arguments in, its return value out, and refuses one
# with a static constructor.
cxx=${gcc:-$clang}
lean() {
	# shellcheck disable=SC2046,SC2086
	PKG_CONFIG_PATH=$p/lib/$multiarch/pkgconfig $cxx -Os "$@" "$src/tests/lean.cpp" \
		$(PKG_CONFIG_PATH=$p/lib/$multiarch/pkgconfig pkg-config --cflags --libs console-program-lean)
}
lean -o "$tmp/lean" || fail "lean start-up: no link"
# shellcheck disable=SC2086
out=$($emu "$tmp/lean" one last) && st=0 || st=$?
test "$out/$st" = "last/3" || fail "lean start-up: $out, status $st"
lean -o "$tmp/refused" -DLEAN_CASE=1 2>"$tmp/err" && fail "lean start-up: a constructor linked"
grep -q 'console::program-lean: this program has' "$tmp/err" || fail "lean start-up: $(cat "$tmp/err")"

# The pages as man finds them by name, a link page's through its .so.
for page in prompt-echo console_sprint console-program-lean; do
	warn=$(LC_ALL=C.UTF-8 MANPATH=$p/share/man man --warnings -E UTF-8 -Tutf8 "$page" 2>&1 >"$tmp/page")
	test -z "$warn" || fail "man $page: $warn"
	col -b <"$tmp/page" | grep -q " ${page}[ ,]" || fail "man $page: not found"
done

if [ ! -f "$build/CPackConfig.cmake" ]; then	# no Debian architecture
	echo "install, outside users and man pages: ok"
	exit 0
fi
(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
list=$(dpkg-deb -c "$tmp"/prompt-echo_*.deb)
for f in ./usr/bin/prompt-echo ./usr/share/man/man1/prompt-echo.1.gz \
	./usr/share/doc/prompt-echo/copyright ./usr/share/doc/prompt-echo/changelog.gz; do
	echo "$list" | grep -q " $f\$" || fail "not in the .deb: $f"
done
list=$(dpkg-deb -c "$tmp"/libconsole-dev_*.deb)
for f in "./usr/lib/$multiarch/libconsole.a" ./usr/share/man/man3/console.3.gz \
	./usr/share/man/man3/console_sprint.3.gz ./usr/share/man/man7/console-program.7.gz; do
	echo "$list" | grep -q " $f\$" || fail "not in libconsole-dev: $f"
done
echo "install, outside users, man pages and .debs: ok"
