#!/usr/bin/env bash
# WinMain end to end: the probe's stimora_main throws each kind of failure, the message box shows
# it (its text read from Wine's message-box trace, its caption from the window's title), Enter
# answers the box, and the program exits with status 0.
set -u
probe="$1"
source "$(dirname "$0")/../../support/script_test.sh"

run_and_answer() {  # mode caption -> sets shown, status
  local mode="$1" caption="$2" log window
  log="$(mktemp)"
  WINEDEBUG=trace+msgbox wine "$probe" "$mode" >/dev/null 2>"$log" &
  local pid=$!
  window="$(wait_for_window "^${caption}\$" 60)" || { fail "$mode: no box captioned '$caption'"; kill $pid; return; }
  # A key press can arrive before the box takes the focus: press again until the box is gone.
  local tries=0
  while kill -0 $pid 2>/dev/null && [ $tries -lt 20 ]; do
    answer_window "$window" Return
    sleep 1
    tries=$((tries + 1))
  done
  wait_exit $pid 30; status=$?
  shown="$(sed -n 's/.*trace:msgbox:MSGBOX_OnInit L"\(.*\)"$/\1/p' "$log" | head -n 1)"
  rm -f "$log"
}

thrower="class Probe"
run_and_answer value "Stimora Notification"
expect_eq "value: text" "$thrower [PROBE ERROR] thrown by value" "$shown"
expect_eq "value: status" 0 "$status"
by_value="$shown"

run_and_answer pointer "Stimora Notification"
expect_eq "pointer: same text as by value" "$by_value" "$shown"
expect_eq "pointer: status" 0 "$status"

run_and_answer std "Stimora Notification : std lib exception"
expect_eq "std: what()" "standard failure" "$shown"
expect_eq "std: status" 0 "$status"

run_and_answer text "Stimora Notification"
expect_eq "text: the literal" "plain text" "$shown"
expect_eq "text: status" 0 "$status"

finish
