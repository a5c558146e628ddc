#!/usr/bin/env bash
# WinMain end to end: the probe's stimora_main throws each kind of failure, the message box shows
# it (its text read from Wine's message-box trace, its caption from the window's title), Enter
# answers the box, and the program exits with status 1: it ended by an error. A program that ends
# normally exits with status 0.
set -u
probe="$1"
source "$(dirname "$0")/../../support/script_test.sh"

# run_and_answer MODE CAPTION [SECONDS]: the box is answered once it shows, or once it has shown
# for SECONDS, which sets lingered to whether it stayed that long unanswered. Sets shown,
# printed, canvas_windows and status.
run_and_answer() {
  local mode="$1" caption="$2" linger="${3:-0}" log out window deadline
  log="$(mktemp)"
  out="$(mktemp)"
  WINEDEBUG=trace+msgbox wine "$probe" "$mode" >"$out" 2>"$log" &
  local pid=$!
  window="$(wait_for_window "^${caption}\$" 60)" || { fail "$mode: no box captioned '$caption'"; kill $pid; return; }
  canvas_windows="$(xdotool search --name '^Stimora Window$' 2>/dev/null | wc -l)"
  deadline=$((SECONDS + linger))
  lingered=yes
  while [ $SECONDS -lt $deadline ]; do
    xdotool search --name "^${caption}\$" >/dev/null 2>&1 || { lingered=no; break; }
    sleep 0.2
  done
  answer_until_gone $pid "$window" Return 60
  wait_exit $pid 30; status=$?
  shown="$(sed -n 's/.*trace:msgbox:MSGBOX_OnInit L"\(.*\)"$/\1/p' "$log" | head -n 1)"
  printed="$(tr -d '\r' <"$out")"
  rm -f "$log" "$out"
}

thrower="class Probe"
run_and_answer value "Stimora Notification"
expect_eq "value: text" "$thrower [PROBE ERROR] thrown by value" "$shown"
expect_eq "value: status" 1 "$status"
by_value="$shown"

run_and_answer pointer "Stimora Notification"
expect_eq "pointer: same text as by value" "$by_value" "$shown"
expect_eq "pointer: status" 1 "$status"

run_and_answer std "Stimora Notification : std lib exception"
expect_eq "std: what()" "standard failure" "$shown"
expect_eq "std: status" 1 "$status"

run_and_answer text "Stimora Notification"
expect_eq "text: the literal" "plain text" "$shown"
expect_eq "text: status" 1 "$status"

# Anything else is caught too, after the stack has unwound (the canvas window is gone while
# the box shows), and named.
run_and_answer canvas "Stimora Notification"
expect_eq "canvas: named" "An exception of type Stimora::Canvas::Error ended the program." "$shown"
expect_eq "canvas: unwound" "unwound" "$printed"
expect_eq "canvas: its window closed before the box" 0 "$canvas_windows"
expect_eq "canvas: status" 1 "$status"

# A box shown after a canvas has come and gone stays until it is answered.
run_and_answer after-canvas "Stimora Notification" 3
expect_eq "after a canvas: text" "$thrower [FILE ACCESS ERROR] thrown after the canvas closed" "$shown"
expect_eq "after a canvas: the box stays until answered" yes "$lingered"
expect_eq "after a canvas: status" 1 "$status"

run_and_answer interval "Stimora Notification"
expect_eq "interval: named" "An exception of type Stimora::Interval::TYPES ended the program." "$shown"
expect_eq "interval: unwound" "unwound" "$printed"
expect_eq "interval: status" 1 "$status"

run_and_answer number "Stimora Notification"
expect_eq "number: named" "An exception of type int ended the program." "$shown"
expect_eq "number: status" 1 "$status"

wine "$probe" nothing >/dev/null 2>&1
expect_eq "normal end: status" 0 "$?"

finish
