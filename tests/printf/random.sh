#!/bin/sh
# SPDX-License-Identifier: MIT
# The runtime's random conversions against glibc's, byte for byte.
#   random.sh OURS GLIBC
set -u
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$1" >"$tmp/ours" || exit 1
"$2" >"$tmp/glibc" || exit 1
cmp -s "$tmp/ours" "$tmp/glibc" && exit 0
diff "$tmp/glibc" "$tmp/ours" | head -40
exit 1
