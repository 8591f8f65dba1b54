#!/bin/sh
# SPDX-License-Identifier: MIT
# Boots Debian's own kernel under qemu-system with a test program as init,
# once for each row of cases.sh: the console's bytes, with the kernel's own
# lines taken out, and the status the kernel gives at init's death.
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

failed=0 ran=0
# row NAME ABIS INIT CMDLINE INPUT OUTPUT STATUS [PROMPT]: boots with the program
# INIT of BUILD as /init, where ABIS (a case pattern) matches the ABI.
# CMDLINE goes on the kernel's command line: NAME=VALUE words become init's
# environment, words after "--" its arguments; a word naming a file of BUILD
# packs that file too, as /NAME. INPUT is typed once the prompt shows.
# PROMPT, prompt-echo's unless given, is what shows before the input is typed.
# OUTPUT is what the console shows, the tty's echo of the input included,
# with the tty's "\r\n" for "\n"; INPUT and OUTPUT are printf formats.
# STATUS is the exit status, and the kernel's whole wait status must say so.
# A row whose INIT the build has not made is not run.
row() {
	# shellcheck disable=SC2254
	case $abi in $2) ;; *) return ;; esac
	[ -f "$build/$3" ] || return 0
	# shellcheck disable=SC2254
	case $1 in $names) ;; *) return ;; esac
	files='' args=''
	for w in $4; do
		if [ -f "$build/$w" ]; then files="$files $build/$w" w=/${w##*/}; fi
		args="$args $w"
	done
	# shellcheck disable=SC2086
	sh "$here/initramfs.sh" "$tmp/initrd" "$build/$3" $files || return
	rm -f "$tmp/in"
	mkfifo "$tmp/in"
	: >"$tmp/raw"	# not the last row's prompt, before qemu's redirection is made
	# shellcheck disable=SC2086
	timeout 300 $qemu -nodefaults -display none -no-reboot -m 256 -chardev stdio,id=c \
		-kernel "$image" -initrd "$tmp/initrd" \
		-append "console=$tty quiet loglevel=1 printk.time=1 panic=-1$args" \
		<"$tmp/in" >"$tmp/raw" 2>"$tmp/err" &
	pid=$!
	exec 3>"$tmp/in"
	if [ -n "$5" ]; then
		until LC_ALL=C grep -qF "${8:-$prompt}" "$tmp/raw" || ! kill -0 $pid 2>/dev/null; do
			sleep 0.1
		done
		# shellcheck disable=SC2059
		printf "$5" >&3 2>/dev/null
	fi
	wait $pid
	qst=$?
	exec 3>&-
	# The kernel's lines all begin with printk's time stamp, wherever they
	# land; but s390's boot stub says first, unstamped, that KASLR is off.
	perl -0777 -pe 's/\[ *\d+\.\d{6}\] [^\n]*\n//g; s/^KASLR disabled: [^\n]*\n//' \
		"$tmp/raw" >"$tmp/out"
	# shellcheck disable=SC2059
	printf "$6" | perl -pe 's/\n/\r\n/' >"$tmp/want"
	want=$(printf 'exitcode=0x%08x' $(($7 << 8)))
	got=$(LC_ALL=C grep -ao 'Attempted to kill init! exitcode=0x[0-9a-f]*' "$tmp/raw" | sed 's/.* //')
	problem=
	[ "$got" = "$want" ] || problem="${got:-no exit code} (qemu $qst)"
	cmp -s "$tmp/out" "$tmp/want" || problem="$problem; console: $(od -An -c "$tmp/out" | head -5)"
	ran=$((ran + 1))
	if [ -n "$problem" ]; then
		echo "FAIL $1: $problem"
		head -c 2000 "$tmp/raw" | cat -v | sed 's/^/    /'
		failed=$((failed + 1))
	else
		echo "ok   $1"
	fi
}

. "$here/cases.sh"
echo "$(cat "$cache/$kernel/package"): $ran cases, $failed failed"
[ "$failed" = 0 ]
