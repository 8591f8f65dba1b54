#!/bin/sh
# SPDX-License-Identifier: MIT
# Nothing is defined twice in a link of the runtime with the toolchain's C++
# run-time. Where a member of theirs defines what a member of the runtime
# does, a link takes one or the other whole only if both define the same
# symbols; or, where they differ, if nothing in their archives asks for
# any of those symbols, so that only the program's own references, which
# the runtime answers first, can pull either in.
#   overlap.sh NM RUNTIME ARCHIVE...
set -eu
nm=$1 rt=$2
shift 2
# shellcheck disable=SC2086
$nm -P -A "$rt" "$@" 2>/dev/null | awk -v rt="$rt" '
# "ARCHIVE[MEMBER]: SYMBOL TYPE ...": the strong definitions, how many
# each member has, and what the toolchain archives ask for strongly.
{
	m = $1; sym = $2; t = $3; ours = index(m, rt "[") == 1
	if (sym ~ /^__x86\.get_pc_thunk\./) next	# one per link, by its COMDAT group
	if (t ~ /^[TDRBGS]$/) {
		n[m]++
		if (ours) { owner[sym] = m; mine[m, sym] = 1 } else of[m] = of[m] " " sym
	} else if (t == "U" && !ours) {
		asked[sym] = 1
	}
}
END {
	bad = 0
	for (m in of) {
		k = split(of[m], s, " ")
		needed = 0
		for (i = 1; i <= k; i++) if (s[i] in asked) needed = 1
		for (i = 1; i <= k; i++) {
			if (!(s[i] in owner)) continue
			x = owner[s[i]]
			same = n[x] == n[m]
			for (j = 1; j <= k && same; j++) if (!((x, s[j]) in mine)) same = 0
			if (!same && needed && !seen[m, x]++) {
				print "can be defined twice: " s[i] ", by " x " and by " m ", which defines" of[m]
				bad = 1
			}
		}
	}
	exit bad
}'
echo "runtime and C++ run-time: no symbol defined twice"
