#!/usr/bin/env bash
# A program that crashes under the test set-up's Wine ends with the fault's status every time
# (an access violation, 0xC0000005, leaves 5), so that a test program which crashes fails.
set -u
program="$1"
source "$(dirname "$0")/../../support/script_test.sh"

statuses=()
for run in 1 2 3 4 5 6 7 8 9 10 11 12; do
  wine "$program" >/dev/null 2>&1
  statuses+=("$?")
done
expect_eq "twelve crashes, each its fault's status" "5 5 5 5 5 5 5 5 5 5 5 5" "${statuses[*]}"
finish
