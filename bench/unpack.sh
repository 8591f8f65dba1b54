#!/bin/sh
# SPDX-License-Identifier: MIT
# Debian packages of another architecture, downloaded and unpacked into
# DIR/root (dpkg-deb -x), never installed; each package once.
#   bench/unpack.sh DIR PACKAGE:ARCH...
set -eu
dir=$1
shift
mkdir -p "$dir/done"
for p; do
	[ ! -e "$dir/done/$p" ] || continue
	tmp=$(mktemp -d "$dir/dl.XXXXXX")
	(cd "$tmp" && apt-get download -qq "$p" >/dev/null)
	dpkg-deb -x "$tmp"/*.deb "$dir/root"
	rm -rf "$tmp"
	touch "$dir/done/$p"
done
