#!/bin/sh
# SPDX-License-Identifier: MIT
# The installed tree of a cross build, moved elsewhere, and its outside
# users, built by the same cross toolchain and run under the emulator.
#   cross-install.sh BUILD_DIR SOURCE_DIR CXX "CXXFLAGS" MULTIARCH TOOLCHAIN EMULATOR...
set -eu
build=$1 src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/p" >/dev/null
mv "$tmp/p" "$tmp/moved"
shift 2
sh "$src/tests/users.sh" "$tmp/moved" "$src" "$@"
