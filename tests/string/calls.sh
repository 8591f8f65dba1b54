#!/bin/sh
# SPDX-License-Identifier: MIT
# No string function of the archive calls one of them: a compiler that saw
# a copy, fill or compare in a loop could make it a call of the function
# the loop is part of, which the member itself defines (so a relocation,
# not an undefined symbol, says so). Each member that defines one is read
# for what its relocations name (a function is its descriptor, data, on
# ELFv1).
#   calls.sh NM READELF ARCHIVE
set -eu
nm=$1 readelf=$2 archive=$3
names='memcpy memmove memset memcmp bcmp memchr strlen strchr strcmp strncmp'
members=$("$nm" -A "$archive" | awk -v names="$names" '
	BEGIN { n = split(names, a, " "); for (i = 1; i <= n; i++) is[a[i]] = 1 }
	$(NF - 1) ~ /^[TWD]$/ && (is[$NF] || $NF ~ /^__console_(mem|str)[a-z]*_/) {
		m = $1
		sub(/:[^:]*$/, "", m)
		sub(/.*:/, "", m)
		print m
	}' | sort -u)
[ -n "$members" ] || { echo "no string functions in $archive"; exit 1; }
out=$("$readelf" -rW "$archive" | awk -v names="$names" -v members="$members" '
	BEGIN {
		n = split(names, a, " "); for (i = 1; i <= n; i++) is[a[i]] = 1
		n = split(members, a, "\n"); for (i = 1; i <= n; i++) string[a[i]] = 1
	}
	/^File: / { m = $2; sub(/^.*\(/, "", m); sub(/\)$/, "", m); next }
	# The code'"'"'s alone: a descriptor or unwind entry names its function too.
	/^Relocation section / { code = $3 ~ /^.\.rela?\.text/; next }
	/^[0-9a-f]+ / && code && (m in string) && is[$5] { print m ": " $5 }')
[ -z "$out" ] || { echo "calls of the string functions in their own members:"; echo "$out"; exit 1; }
