#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs $IOSTREAM_PROGRAM, under $IOSTREAM_EMULATOR if set, with the
# NAME=VALUE words that lead the arguments as its whole environment, so
# that no locale variable of the caller's leaks in; the rest are its own.
#   env.sh [NAME=VALUE...] [ARG...]
set -u
vars=
while [ $# -gt 0 ]; do
	case $1 in
	*=*) vars="$vars $1" ;;
	*) break ;;
	esac
	shift
done
# shellcheck disable=SC2086
exec env -i $vars ${IOSTREAM_EMULATOR:-} "$IOSTREAM_PROGRAM" "$@"
