#!/usr/bin/env bash
# The message pump ends the program: Alt+F4 pressed on its window, or its window closed or
# destroyed, give exit status 1 at the next key question, even when the process's exit work
# would never finish; Esc returns from stimora_main (0). A crash ends it with the fault's own
# status. However it ends, the display is given back its own mode and gamma ramp, and what the
# program wrote is not lost. Run on a screen that takes ramps and modes, starting at 1024 x 768
# with a linear ramp.
set -u
probe="$1"
source "$(dirname "$0")/../../support/script_test.sh"
display_state="$(dirname "$0")/../../support/display_state.py"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT

# run_with_keys MODE KEYS: starts the probe, sends the keys to its window until it ends (a key
# sent before the window takes the focus goes nowhere), and sets status to its exit status.
run_with_keys() {
  local mode="$1" keys="$2" window
  wine "$probe" $mode >"$out" 2>/dev/null &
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

# expect_run NAME STATUS: the run ended so, having shown its mode and ramp, and left the display
# as it was before.
expect_run() {
  expect_eq "$1: exit status" "$2" "$status"
  expect_eq "$1: what the display showed" "showing 800x600 ramp 0.733" "$(tr -d '\r' <"$out")"
  expect_match "$1: the display afterwards" "^1024x768 vidmode=0.502 " "$(python3 "$display_state" show)"
  python3 "$display_state" reset
}

expect_match "the display before" "^1024x768 vidmode=0.502 " "$(python3 "$display_state" show)"

# The screen as the failures of earlier tests may leave it: each mode left on it and switched back
# by the reset before the next test took a fifth off its size in millimetres. The reset mends it,
# so that the switches below work.
xrandr --fbmm 2x1
python3 "$display_state" reset

run_with_keys "" alt+F4
expect_run "Alt+F4" 1

run_with_keys "" Escape
expect_run "Esc" 0

for mode in post-close send-close destroy stalled-destroy; do
  run_with_keys "$mode" ""
  expect_run "$mode" 1
done

run_with_keys crash ""
expect_run "a write through a null pointer" 5

run_with_keys terminate ""
expect_run "std::terminate" 3

finish
