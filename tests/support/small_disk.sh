#!/usr/bin/env bash
# small_disk.sh KIBIBYTES COMMAND...: runs COMMAND in the folder of a disk of its own that holds
# KIBIBYTES (a tmpfs, removed afterwards), with STIMORA_SMALL_DISK naming its size in bytes. The
# disk is mounted where every process sees it, Wine's server too, which opens the files of the
# Windows programs; mounting needs root, and where it cannot be done (no root, or a container
# that may mount nothing) the test is skipped (status 77) and says why.
set -u
size="$1"
shift
if [ "$(id -u)" -ne 0 ]; then
  echo "small_disk.sh: mounting a disk of $size KiB needs root; skipped" >&2
  exit 77
fi
disk="$(mktemp -d)" || exit 1
if ! mount -t tmpfs -o "size=${size}k,mode=0777" stimora-small-disk "$disk"; then
  rmdir "$disk"
  echo "small_disk.sh: a disk of $size KiB could not be mounted here; skipped" >&2
  exit 77
fi
trap 'cd / && umount "$disk" && rmdir "$disk"' EXIT
cd "$disk" || exit 1
export STIMORA_SMALL_DISK=$((size * 1024))
"$@"
