#!/bin/sh
# SPDX-License-Identifier: MIT
# Drops an ELF executable's section header table and what lies past its last
# segment (the section names): the kernel and qemu load a program by its
# program headers alone, and in a program of a few hundred bytes the section
# table is the largest part of the file. Either class, either byte order.
#   drop-section-headers.sh FILE
set -eu
f=$1
le=0

# num OFFSET SIZE: the SIZE-byte number at OFFSET, in the file's byte order.
num() {
	n=0 i=0
	for b in $(od -An -v -tu1 -j "$1" -N "$2" "$f"); do
		if [ "$le" = 1 ]; then
			n=$((n + (b << (8 * i))))
		else
			n=$((n * 256 + b))
		fi
		i=$((i + 1))
	done
	echo "$n"
}

[ "$(od -An -c -N 4 "$f" | tr -d ' ')" = 177ELF ] || { echo "$f: not ELF" >&2; exit 1; }
[ "$(num 5 1)" = 1 ] && le=1
if [ "$(num 4 1)" = 2 ]; then
	w=8 phoff=$(num 32 8) shoff=40 offset=8 filesz=32
else
	w=4 phoff=$(num 28 4) shoff=32 offset=4 filesz=16
fi
# e_phentsize, e_phnum, e_shentsize, e_shnum and e_shstrndx follow e_flags.
at=$((shoff + w + 4 + 2))
phentsize=$(num "$at" 2)
phnum=$(num $((at + 2)) 2)
end=$((phoff + phnum * phentsize))
i=0
while [ "$i" -lt "$phnum" ]; do
	p=$((phoff + i * phentsize))
	e=$(($(num $((p + offset)) "$w") + $(num $((p + filesz)) "$w")))
	[ "$e" -le "$end" ] || end=$e
	i=$((i + 1))
done
truncate -s "$end" "$f"
# e_shoff, then e_shnum and e_shstrndx, all zero: no section table.
head -c "$w" /dev/zero | dd of="$f" bs=1 seek="$shoff" conv=notrunc 2>/dev/null
head -c 4 /dev/zero | dd of="$f" bs=1 seek=$((at + 6)) conv=notrunc 2>/dev/null
