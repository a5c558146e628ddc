#!/usr/bin/env bash
# Under Wine, a save over a file leaves it the mode it had, as the Unix file system shows it, and
# the new picture in it. Wine keeps a file's access rights as its mode, and gives the rights of the
# saver's own SIDs to the owner's and the group's bits alike, so that a file which took the old
# one's rights would be open to the group (0600 became 0770). The saves are made by the saving
# program of the save races, each told to save its picture of one round at once.
set -u
program="$1"
source "$(dirname "$0")/../../support/script_test.sh"

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1

# save NAME ROUND: that round's picture saved under the name; prints "saved" or "failed".
save() {
  rm -f answers
  echo "$2 0" | wine "$program" "$1" answers >/dev/null 2>&1
  tr -d '\r' <answers 2>/dev/null || echo "(no answer)"
}

expect_eq "the new picture under a new name" saved "$(save new.png 0)"
for mode in 600 644 705; do
  expect_eq "the old picture of the $mode file" saved "$(save "old-$mode.png" 1)"
  chmod "$mode" "old-$mode.png"
  expect_eq "the save over the $mode file" saved "$(save "old-$mode.png" 0)"
  expect_eq "the mode of the $mode file" "$mode" "$(stat -c %a "old-$mode.png")"
  if cmp -s new.png "old-$mode.png"; then
    echo "ok: the $mode file holds the new picture"
  else
    fail "the $mode file does not hold the new picture"
  fi
done
expect_eq "the files left" "new.png old-600.png old-644.png old-705.png" "$(ls | grep -v '^answers$' | tr '\n' ' ' | sed 's/ $//')"
finish
