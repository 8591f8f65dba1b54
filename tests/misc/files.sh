#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the realpath and temporary-name test (files.cpp) in a scratch
# folder, under the emulator if given, and compares its output with glibc's.
#   files.sh EXPECTED PROGRAM [EMULATOR...]
set -u
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The folder's own name, links resolved, as realpath gives it.
ARGS=$(cd "$tmp" && pwd -P) sh "$(dirname "$0")/../same.sh" "$@"
