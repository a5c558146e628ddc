#!/usr/bin/env bash
# file_size_limit.sh KIBIBYTES COMMAND...: runs COMMAND as on a disk that fills up: no file it
# writes grows beyond KIBIBYTES, a write past that fails (EFBIG, the signal ignored), and
# STIMORA_FILE_SIZE_LIMIT tells the command the limit in bytes.
set -u
limit="$1"
shift
trap '' XFSZ
ulimit -f "$limit" || exit 1
export STIMORA_FILE_SIZE_LIMIT=$((limit * 1024))
exec "$@"
