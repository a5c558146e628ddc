#!/usr/bin/env bash
# The message pump ends the program: Alt+F4 pressed on its window, or its window closed or
# destroyed, give exit status 1 at the next key question, even when the process's exit work
# would never finish; Esc returns from stimora_main (0).
set -u
probe="$1"
source "$(dirname "$0")/../../support/script_test.sh"

# run_with_keys MODE KEYS: starts the probe, sends the keys to its window until it ends (a key
# sent before the window takes the focus goes nowhere), and sets status to its exit status.
run_with_keys() {
  local mode="$1" keys="$2" window
  wine "$probe" $mode >/dev/null 2>&1 &
  local pid=$!
  if [ -n "$keys" ]; then
    if window="$(wait_for_window '^Stimora Window$' 60)"; then
      answer_until_gone "$pid" "$window" "$keys" 60
    else
      fail "$mode: no canvas window"
    fi
  fi
  wait_exit $pid 90; status=$?
}

run_with_keys "" alt+F4
expect_eq "Alt+F4" 1 "$status"

run_with_keys "" Escape
expect_eq "Esc" 0 "$status"

for mode in post-close send-close destroy stalled-destroy; do
  run_with_keys "$mode" ""
  expect_eq "$mode" 1 "$status"
done

finish
