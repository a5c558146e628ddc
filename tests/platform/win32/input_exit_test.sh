#!/usr/bin/env bash
# Every way out of a program with a full-screen canvas open gives the display back its own mode
# and gamma ramp, keeps what the program wrote, and ends with the status it should: Alt+F4
# pressed on its window, or its window closed or destroyed, end it with status 1 at the next key
# question, even when the process's exit work would never finish; Esc returns from stimora_main
# (0); a crash ends it with the fault's own status, a failed assertion and abort with abort's,
# and the C runtime's exit, a canvas never deleted among it, with the status the program gave; a
# SIGABRT handler, an unhandled-exception filter and a terminate handler of the program's own
# run once the display is back, and end it as they will.
# A crash on another thread while the canvas opens and loads its ramp gives back whatever of the
# two was done, and lets nothing more be done. The mode given back is the one the display showed
# before the canvas, whatever mode the registry holds. Run on a screen that takes ramps and modes,
# starting at 1024 x 768 with a linear ramp; REGISTRY_MODE is the program that sets the registry's.
set -u
probe="$1"
registry_mode="$2"
source "$(dirname "$0")/../../support/script_test.sh"
display_state="$(dirname "$0")/../../support/display_state.py"
out="$(mktemp)"
err="$(mktemp)"
trap 'rm -f "$out" "$err"' EXIT

# run_with_keys MODE KEYS: starts the probe, sends the keys to its window until it ends (a key
# sent before the window takes the focus goes nowhere), and sets status to its exit status.
run_with_keys() {
  local mode="$1" keys="$2" window
  wine "$probe" $mode >"$out" 2>"$err" &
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

# expect_given_back NAME STATUS: the run ended so, and left the display as it was before.
expect_given_back() {
  expect_eq "$1: exit status" "$2" "$status"
  expect_match "$1: the display afterwards" "^1024x768 vidmode=0.502 " "$(python3 "$display_state" show)"
  python3 "$display_state" reset
}

# expect_run NAME STATUS: as expect_given_back, having shown its mode and ramp first.
expect_run() {
  expect_eq "$1: what the display showed" "showing 800x600 ramp 0.733" "$(tr -d '\r' <"$out")"
  expect_given_back "$@"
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

# How the probe ends by itself, and the status it must end with (Wine's of a fault code is its
# last byte: 0xC0000005, an access violation, gives 5, and 0xC00000FD, a stack overflow, 253).
for run in post-close:1 send-close:1 destroy:1 stalled-destroy:1 crash:5 stack-overflow:253 terminate:3 \
           abort:3 exit:2 unreleased:0; do
  run_with_keys "${run%:*}" ""
  expect_run "${run%:*}" "${run#*:}"
done
# A handler of the program's own runs once the display is back, and ends the program as it will.
for run in abort-handler:3 filter:7 terminate-handler:6; do
  run_with_keys "${run%:*}" ""
  expect_match "${run%:*}: the program's handler, once the display was given back" \
    "the program's handler saw 1024x768 ramp 0.50" "$(tr -d '\r' <"$err")"
  expect_run "${run%:*}" "${run#*:}"
done
run_with_keys assert ""
expect_match "assert: its text on standard error" 'Assertion failed: what != "assert"' "$(tr -d '\r' <"$err")"
expect_run assert 3

# The registry holding a mode other than the display's, as it does once a program has switched
# the mode without writing it there (and, under Wine, now and then after a program's switch): the
# display still gets back the mode it showed, when the canvas is deleted and when the program
# crashes.
expect_eq "the registry holding another mode" 640x480 "$(wine "$registry_mode" 640x480 | tr -d '\r')"
run_with_keys "" Escape
expect_run "Esc, the registry holding another mode" 0
run_with_keys crash ""
expect_run "crash, the registry holding another mode" 5
expect_eq "the registry given its mode back" 1024x768 "$(wine "$registry_mode" 1024x768 | tr -d '\r')"

# The crash comes just after the display has switched mode, the switch perhaps not returned yet,
# or just before the ramp is loaded. A change recorded only once it is made, or one made while
# the displays are being given back, would stay: the first moment meets a switch not yet
# recorded, the second a ramp loaded while the mode is switched back.
for round in 1 2 3; do
  for moment in switched shown; do
    run_with_keys "thread-crash $moment" ""
    expect_given_back "round $round: a crash on another thread once $moment" 5
  done
done

finish
