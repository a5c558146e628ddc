#!/usr/bin/env bash
# The deb-src entries that set-up derives from a machine's apt sources, for each example under
# apt-sources/: etc/ is the machine's /etc/apt, expected/ what must be derived (no expected/
# means that nothing can be, which must be an error). No awk may be needed: the machine's awk
# may be mawk, and here any awk fails.
set -u
root="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/script_test.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
for tool in awk gawk mawk nawk; do printf '#!/bin/sh\nexit 1\n' >"$work/bin/$tool"; chmod +x "$work/bin/$tool"; done

for case_dir in "$here"/apt-sources/*/; do
  name="$(basename "$case_dir")"
  out="$work/$name"
  PATH="$work/bin:$PATH" "$root/tools/deb-src-entries" "$case_dir/etc" "$out" 2>"$work/$name.err"
  status=$?
  if [ ! -d "$case_dir/expected" ]; then
    expect_eq "$name: nothing to derive is an error" 1 "$status"
    continue
  fi
  expect_eq "$name: derived" 0 "$status"
  for file in sources.list deb-src.sources; do
    derived="$out/sources.list"
    [ "$file" == deb-src.sources ] && derived="$out/sources.list.d/deb-src.sources"
    expect_eq "$name: $file" "$(cat "$case_dir/expected/$file")" "$(cat "$derived" 2>&1)"
  done
done
finish
