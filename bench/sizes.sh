#!/bin/sh
# SPDX-License-Identifier: MIT
# prompt-echo's size beside the same program on nolibc (Linux's own minimal
# C library, from Debian's linux-source-6.1, unpacked here), built from
# bench/peer.c by each build's compiler with prompt-echo's own compile and
# link flags, its section table dropped the same way. "-" where nolibc has
# no port or no headers for the ABI.
#   bench/sizes.sh BUILD_DIR...
set -eu
cd "$(dirname "$0")/.."
nl=build/bench/nolibc
if [ ! -d "$nl" ]; then
	mkdir -p "$nl"
	tar -xJf /usr/src/linux-source-6.1.tar.xz -C "$nl" --strip-components=4 \
		linux-source-6.1/tools/include/nolibc
fi
echo "| build | prompt-echo | nolibc |"
echo "|---|---|---|"
for b; do
	d=$b/app/CMakeFiles/prompt-echo.dir
	# The link line up to its first object: compiler, flags, link flags.
	link=$(sed 's/ "*CMakeFiles\/.*//' "$d/link.txt")
	cflags=$(sed -n 's/^CXX_FLAGS = //p' "$d/flags.make" |
		sed 's/-std=[^ ]*//; s/-fno-rtti//; s/-fno-threadsafe-statics//')
	out=$b/nolibc-echo
	# shellcheck disable=SC2086
	if (cd "$b/app" && $link $cflags -w -x c -I "$OLDPWD/$nl" "$OLDPWD/bench/peer.c" \
		-o "$OLDPWD/$out") >/dev/null 2>&1; then
		sh cmake/drop-section-headers.sh "$out"
		n="$(stat -c %s "$out") B"
	else
		n=-
	fi
	echo "| $(basename "$b") | $(stat -c %s "$b/app/prompt-echo") B | $n |"
done
