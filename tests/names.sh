#!/bin/sh
# SPDX-License-Identifier: MIT
# Every global symbol, strong or weak, that the libraries and objects define
# is one that no user's program may take for its own: a reserved name (one
# that begins with _, at file scope or in the global namespace), one of the
# C library's (that its libc.a or libm.a defines), the routines' own
# (console_x, console::), or C++'s: std::, the C++ ABI's, operator new and
# delete. So a user's heap::pop or word_t never meets one of the runtime's.
# Where the ABI has no C library archives, the build machine's stand in:
# the names are the same.
#   names.sh NM [C_ARCHIVE...] -- ARCHIVE_OR_OBJECT...
set -eu
nm=$1
shift
libc=
while [ "$1" != -- ]; do
	[ ! -f "$1" ] || libc="$libc $1"
	shift
done
shift
fail() { echo "$*"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
libnm=$nm
if [ -z "$libc" ]; then
	libnm='nm'
	libc="$(cc -print-file-name=libc.a) $(cc -print-file-name=libm.a)"
fi

# An archive's defined globals, one a line; an ld script (glibc's libm.a,
# GROUP ( ... )) for the archives it names, beside it where not absolute.
defined() {
	"$1" -P --defined-only -g "$2" 2>/dev/null | awk 'NF >= 2 && $2 ~ /^[A-Za-z]$/ {print $1}'
}
for a in $libc; do
	if [ "$(head -c 7 "$a")" = '!<arch>' ]; then
		defined "$libnm" "$a"
	else
		for f in $(tr '()' '  ' <"$a" | awk '{for (i = 1; i <= NF; i++) if ($i ~ /\.a$/) print $i}'); do
			case $f in /*) ;; *) f=$(dirname "$a")/$f ;; esac
			defined "$libnm" "$f"
		done
	fi
done | sort -u >"$tmp/libc"
grep -qx malloc "$tmp/libc" || fail "no C library's names in$libc"

# The names of file $1 (mangled, one a line) that no user may take, in
# $tmp/bad.
check() {
	c++filt -p <"$1" >"$tmp/demangled"
	paste "$1" "$tmp/demangled" | awk -F '\t' -v lib="$tmp/libc" '
		FILENAME == lib { libc[$0] = 1; next }
		{
			m = $1; d = $2
			sub(/^DW\.ref\./, "", m)	# the compiler'"'"'s reference to a personality
			if (m !~ /^_Z/) {
				if (!(m ~ /^(_|console_)/ || m in libc))
					print $1
				next
			}
			# A special name by what it is for; then the name'"'"'s first
			# part: reserved, or the namespace std or console.
			while (sub(/^(typeinfo name for|typeinfo for|vtable for|VTT for|construction vtable for|guard variable for|TLS init function for|TLS wrapper function for|reference temporary #[0-9]+ for|non-virtual thunk to|virtual thunk to|covariant return thunk to|transaction clone for) /, "", d))
				;
			if (d ~ /^operator (new|delete)/)
				next
			match(d, /^[A-Za-z0-9_]*/)
			first = substr(d, 1, RLENGTH)
			if (first !~ /^_/ && !(first ~ /^(std|console)$/ && substr(d, RLENGTH + 1, 2) == "::"))
				print $1
		}' "$tmp/libc" - >"$tmp/bad"
}

# The rule itself first: it refuses what a user may well name.
printf '%s\n' _ZN4heap3popEi _Z4bitsPKv foo word_t _ZZ7counterE1n _ZTV4base \
	_Z5floord >"$tmp/names"
check "$tmp/names"
test "$(wc -l <"$tmp/bad")" = 7 || fail "the rule takes a user's name: $(grep -vxFf "$tmp/bad" "$tmp/names" | c++filt | tr '\n' ' ')"

for a in "$@"; do
	defined "$nm" "$a"
done | sort -u >"$tmp/names"
test -s "$tmp/names" || fail "no names in $*"
check "$tmp/names"
test ! -s "$tmp/bad" || fail "not reserved, nor the C library's, nor C++'s: $(c++filt <"$tmp/bad" | tr '\n' ' ')"
echo "names: $(wc -l <"$tmp/names") defined, each reserved, the C library's or C++'s"
