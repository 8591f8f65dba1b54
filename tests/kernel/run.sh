#!/bin/sh
# SPDX-License-Identifier: MIT
# Boots Debian's own kernel under qemu-system with the rows of cases.sh as
# init, each in turn the init of a PID namespace of its own (runner.cpp):
# the console's bytes for each, with the kernel's own lines taken out, and
# its whole wait status. One boot for them all, and one for each set of
# kernel parameters that a row asks for.
#   run.sh KERNEL BUILD [NAMES]   KERNEL: a Debian architecture; BUILD: an ABI's
#                                 build; NAMES: a pattern, for those rows alone
#   run.sh --cache                where .ci/deps keeps the kernels
set -u
trap '' PIPE	# input for an init that died already fails, not this script
cache=${CONSOLE_KERNELS:-${XDG_CACHE_HOME:-$HOME/.cache}/console-kernels}
[ "${1:-}" = --cache ] && { echo "$cache"; exit 0; }
kernel=$1 build=$2 names=${3:-*}
here=$(dirname "$0")
abi=${build##*/}
image=$(ls "$cache/$kernel"/vmlinu[xz]-* 2>/dev/null) || { echo "FAIL no kernel in $cache/$kernel"; exit 1; }
prompt='Введите строку: '
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# TCG only: KVM is not there to be had.
case $kernel in
amd64) qemu="qemu-system-x86_64 -serial chardev:c" tty=ttyS0 ;;
i386) qemu="qemu-system-i386 -serial chardev:c" tty=ttyS0 ;;
arm64) qemu="qemu-system-aarch64 -M virt -cpu cortex-a57 -serial chardev:c" tty=ttyAMA0 ;;
armhf) qemu="qemu-system-arm -M virt -cpu cortex-a15 -serial chardev:c" tty=ttyAMA0 ;;
mipsel) qemu="qemu-system-mipsel -M malta -serial chardev:c" tty=ttyS0 ;;
mips64el) qemu="qemu-system-mips64el -M malta -cpu 5KEf -serial chardev:c" tty=ttyS0 ;;
# The hypervisor console, hvc0, loses what is written just before the panic.
ppc64el) qemu="qemu-system-ppc64 -M pseries -cpu power8 -device pci-serial,chardev=c" tty=ttyS0 ;;
s390x) qemu="qemu-system-s390x -M s390-ccw-virtio -serial chardev:c" tty=ttysclp0 ;;
*) echo "FAIL unknown kernel $kernel"; exit 1 ;;
esac

# row NAME ABIS INIT CMDLINE INPUT OUTPUT STATUS [PROMPT]: runs the program
# INIT of BUILD, where ABIS (a case pattern) matches the ABI, as init runs.
# CMDLINE's words, split as a shell splits them: NAME=VALUE words are added
# to the environment that the kernel gives init, words after "--" are its
# arguments; a word naming a file of BUILD packs that file too, as /NAME;
# +WORD puts WORD on the kernel's command line, for a boot of its own.
# INPUT is typed once the prompt shows: PROMPT, prompt-echo's unless given.
# OUTPUT is what the console shows, the tty's echo of the input included,
# with the tty's "\r\n" for "\n"; INPUT and OUTPUT are printf formats.
# STATUS is the exit status, and the whole wait status must say so.
# A row whose INIT the build has not made is not run.
rows=0
row() {
	# shellcheck disable=SC2254
	case $abi in $2) ;; *) return ;; esac
	[ -f "$build/$3" ] || return 0
	# shellcheck disable=SC2254
	case $1 in $names) ;; *) return ;; esac
	rows=$((rows + 1))
	d=$tmp/row$rows
	mkdir "$d"
	printf '%s' "$1" >"$d/name"
	printf '%s' "$5" >"$d/input"
	printf '%s' "${8:-$prompt}" >"$d/prompt"
	# shellcheck disable=SC2059
	printf "$6" | perl -pe 's/\n/\r\n/' >"$d/want"
	printf '%x' $(($7 << 8)) >"$d/status"
	: >"$d/params" >"$d/files"
	echo "$build/$3" >>"$d/files"
	words=/${3##*/}
	eval "set -- $4"
	env=
	for w in "$@"; do
		case $w in
		+*) printf ' %s' "${w#+}" >>"$d/params"; continue ;;
		--) env=done; continue ;;
		esac
		if [ -f "$build/$w" ]; then echo "$build/$w" >>"$d/files"; w=/${w##*/}; fi
		if [ -z "$env" ]; then printf '%s\0' "$w"; else words="$words$(printf '\1%s' "$w")"; fi
	done >"$d/env"
	printf '%s' "$words" | tr '\1' '\0' >"$d/args"
}

# boot PARAMS ROW...: the rows in one boot, PARAMS on the kernel's command line.
failed=0 ran=0
boot() {
	params=$1
	shift
	b=$tmp/boot
	rm -rf "$b"
	mkdir "$b"
	k=0
	for r in "$@"; do
		cat "$tmp/row$r/env"
		printf -- '--\0'
		cat "$tmp/row$r/args"
		printf '\0\0'
	done >"$b/cases"
	# shellcheck disable=SC2046
	sh "$here/initramfs.sh" "$b/initrd" "$build/tests/kernel-runner" "$b/cases" \
		$(for r in "$@"; do cat "$tmp/row$r/files"; done | sort -u) || return
	mkfifo "$b/in"
	: >"$b/raw"
	# shellcheck disable=SC2086
	timeout 600 $qemu -nodefaults -display none -no-reboot -m 256 -chardev stdio,id=c \
		-kernel "$image" -initrd "$b/initrd" \
		-append "console=$tty quiet loglevel=1 printk.time=1 panic=-1$params" \
		<"$b/in" >"$b/raw" 2>"$b/err" &
	pid=$!
	exec 3>"$b/in"
	# Each row's input once its prompt shows after its start.
	for r in "$@"; do
		k=$((k + 1))
		[ -s "$tmp/row$r/input" ] || continue
		p=$(cat "$tmp/row$r/prompt")
		until perl -0777 -ne "exit !(/\\x01S$k\\x01/g && /\\G.*?\\Q$p\\E/gs)" "$b/raw" ||
			! kill -0 $pid 2>/dev/null; do
			sleep 0.1
		done
		# shellcheck disable=SC2059
		printf "$(cat "$tmp/row$r/input")" >&3 2>/dev/null
	done
	wait $pid
	qst=$?
	exec 3>&-
	# The kernel's lines all begin with printk's time stamp, wherever they
	# land; but s390's boot stub says first, unstamped, that KASLR is off.
	perl -0777 -pe 's/\[ *\d+\.\d{6}\] [^\n]*\n//g; s/^KASLR disabled: [^\n]*\n//' \
		"$b/raw" >"$b/out"
	end=$(LC_ALL=C grep -ao 'Attempted to kill init! exitcode=0x[0-9a-f]*' "$b/raw" | sed 's/.* //')
	k=0
	for r in "$@"; do
		k=$((k + 1))
		perl -0777 -ne "print \$1 if /\\x01S$k\\x01(.*?)\\x01E$k=/s" "$b/out" >"$b/got"
		st=$(perl -0777 -ne "print \$1 if /\\x01E$k=([0-9a-f]+)\\x01/" "$b/out")
		problem=
		[ "$st" = "$(cat "$tmp/row$r/status")" ] ||
			problem="status ${st:-none}, runner's end ${end:-none} (qemu $qst)"
		cmp -s "$b/got" "$tmp/row$r/want" || problem="$problem; console: $(od -An -c "$b/got" | head -5)"
		ran=$((ran + 1))
		if [ -n "$problem" ]; then
			echo "FAIL $(cat "$tmp/row$r/name"): $problem"
			head -c 2000 "$b/raw" | cat -v | sed 's/^/    /'
			failed=$((failed + 1))
		else
			echo "ok   $(cat "$tmp/row$r/name")"
		fi
	done
}

. "$here/cases.sh"
# The rows by the kernel parameters they ask for, in their order.
for r in $(seq "$rows"); do
	echo "k$(sed 's/ /+/g' "$tmp/row$r/params") $r"
done >"$tmp/order"
for key in $(awk '!seen[$1]++ {print $1}' "$tmp/order"); do
	# shellcheck disable=SC2046
	boot "$(echo "${key#k}" | sed 's/+/ /g')" $(awk -v k="$key" '$1 == k {print $2}' "$tmp/order")
done
echo "$(cat "$cache/$kernel/package"): $ran cases, $failed failed"
[ "$failed" = 0 ]
