#!/bin/sh
# SPDX-License-Identifier: MIT
# The man pages: each renders with no warning from groff, mandoc or man,
# and parses for whatis; each link page renders as the page it names. Then
# every global symbol that the libraries and objects define is named in a
# page (C++ names demangled, without their parameters; the runtime's own
# __console_ names, out-of-line copies of inline functions and the PIC
# thunks of i386 and SPARC and the unwinder's DW.ref. cells aside), and
# every routine has a page of its own
# name.
#   pages.sh SOURCE_DIR MAN_DIR NM LIBCONSOLE ARCHIVE_OR_OBJECT...
set -eu
src=$1 man=$2 nm=$3 routines=$4
shift 3
fail() { echo "$*"; exit 1; }
export LC_ALL=C.UTF-8 MANWIDTH=120
sources="$src/app/prompt-echo.1 $src/console/console.3 $src/runtime/console-program.7"

# PAGES_RENDER=0: the symbols alone (a cross build's libraries).
render() {
	command -v mandoc >/dev/null || fail "no mandoc to lint the pages with (.ci/deps installs it)"
	for f in $sources; do
		warn=$({ groff -ww -k -mandoc -Tutf8 -z "$f" && mandoc -T lint -W warning "$f"; } 2>&1) ||
			fail "$f: $warn"
		test -z "$warn" || fail "$f: $warn"
	done
	# As lintian runs man: from the tree's top, so that .so finds its page.
	(cd "$man" && for f in man3/*.gz man7/*.gz; do
		out=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$f" 2>&1 >/dev/null) || fail "$f: $out"
		test -z "$out" || fail "$f: $out"
		if [ "$(zcat "$f" | grep -c '^\.so ')" = 1 ]; then
			to=$(zcat "$f" | sed -n 's/^\.so //p')
			test -f "$to.gz" || fail "$f: no page $to"
			test "$(man -l "$f" 2>&1)" = "$(man -l "$to.gz" 2>&1)" || fail "$f: not $to"
		else
			lexgrog "$f" >/dev/null || fail "$f: no whatis entry"
		fi
	done)
}
[ "${PAGES_RENDER:-1}" = 0 ] || render

# The pages' text with no line breaks, and no escapes that split a name.
# shellcheck disable=SC2086
text=$(cat $sources | sed 's/\\&//g; s/\\-/-/g' | tr '\n\t' '  ' | tr -s ' ')
names=$(for a in "$@"; do
	# Not an inline function or template the compiler left out of line (gcc
	# makes a template's static member a unique global, u).
	"$nm" --defined-only -g "$a" | awk 'NF == 3 && !($2 ~ /^[VWu]$/ && $3 ~ /^_Z/) {print $3}'
done | c++filt | sed 's/^vtable for //; s/(.*//' | sort -u |
	grep -v -e '^__console_' -e '^__x86\.get_pc_thunk\.' -e '^__sparc_get_pc_thunk\.' -e '^DW\.ref\.')	# PIC's, the compiler's own
missing=$(echo "$names" | TEXT=" $text " awk '
	{
		# Bounded by a character that no C or C++ name takes.
		found = 0
		rest = ENVIRON["TEXT"]
		while (!found && (i = index(rest, $0)) > 0) {
			before = substr(rest, i - 1, 1)
			after = substr(rest, i + length($0), 1)
			found = before !~ /[A-Za-z0-9_:]/ && after !~ /[A-Za-z0-9_]/
			rest = substr(rest, i + 1)
		}
		if (!found)
			print
	}')
test -z "$missing" || fail "named in no page: $(echo "$missing" | tr '\n' ' ')"
for r in $("$nm" --defined-only -g "$routines" | awk '$3 ~ /^console_/ {print $3}'); do
	test -f "$man/man3/$r.3.gz" || fail "no page man3/$r.3"
done
set -- "$man"/man3/*.gz "$man"/man7/*.gz
echo "pages: $# render clean, every symbol documented"
