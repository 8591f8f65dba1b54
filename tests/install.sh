#!/bin/sh
# Installs the build into a fresh prefix, builds two outside users of the
# library against it (CMake and pkg-config), checks the man page and the .deb.
#   install.sh BUILD_DIR SOURCE_DIR CXX "CXXFLAGS"
set -eu
build=$1 src=$2 cxx=$3 flags=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
want=$(printf '10\nПривет\n')

cmake --install "$build" --prefix "$tmp/p" >/dev/null
for f in bin/prompt-echo share/man/man1/prompt-echo.1 include/console/console.hpp; do
	test -f "$tmp/p/$f" || { echo "not installed: $f"; exit 1; }
done
test "$(printf 'hi\n' | "$tmp/p/bin/prompt-echo")" = "$(printf 'Введите строку: hi')"

cmake -S "$src/tests/outside" -B "$tmp/cm" -DCMAKE_CXX_COMPILER="$cxx" \
	-DCMAKE_CXX_FLAGS="$flags" -DCMAKE_PREFIX_PATH="$tmp/p" >/dev/null
cmake --build "$tmp/cm" >/dev/null
test "$("$tmp/cm/user")" = "$want" || { echo "CMake user: wrong output"; exit 1; }

pc=$(dirname "$(find "$tmp/p" -name console.pc)")
# shellcheck disable=SC2046,SC2086
"$cxx" $flags -o "$tmp/pc-user" "$src/tests/outside/user.cpp" \
	$(PKG_CONFIG_PATH=$pc pkg-config --cflags --libs console)
test "$("$tmp/pc-user")" = "$want" || { echo "pkg-config user: wrong output"; exit 1; }

warn=$(LC_ALL=C.UTF-8 groff -ww -k -mandoc -Tutf8 -z "$tmp/p/share/man/man1/prompt-echo.1" 2>&1)
test -z "$warn" || { echo "man page: $warn"; exit 1; }

(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
list=$(dpkg-deb -c "$tmp"/prompt-echo_*.deb)
for f in ./usr/bin/prompt-echo ./usr/share/man/man1/prompt-echo.1; do
	echo "$list" | grep -q " $f\$" || { echo "not in the .deb: $f"; exit 1; }
done
dpkg-deb -c "$tmp"/libconsole-dev_*.deb | grep -q '/libconsole\.a$'
echo "install, outside users, man page and .deb: ok"
