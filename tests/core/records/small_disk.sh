#!/bin/sh
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the small-disk tests (kubaro_small_disk_tests, given as $1) on a tmpfs of a few hundred KiB,
# mounted in a private mount namespace: the mount ends with the namespace, however the tests end.
set -eu
tests=$1
if ! command -v unshare >/dev/null 2>&1; then
  echo "unshare is missing: install util-linux" >&2
  exit 1
fi
folder=$(mktemp -d)
trap 'rmdir "$folder"' EXIT
# Without root, a user namespace maps this user to root inside it.
user=""
[ "$(id -u)" -eq 0 ] || user="--map-root-user"
unshare --mount --propagation private $user sh -c '
  mount -t tmpfs -o size=512k kubaro-small-disk "$1"
  KUBARO_SMALL_DISK="$1" "$2"
' sh "$folder" "$tests"
