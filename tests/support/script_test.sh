# Helpers for tests that drive programs from outside, on the X display in DISPLAY.
script_test_failures=0

fail() {
  echo "FAIL: $*" >&2
  script_test_failures=$((script_test_failures + 1))
}

expect_eq() {  # name expected actual
  if [ "$2" == "$3" ]; then echo "ok: $1"; else fail "$1: expected '$2', got '$3'"; fi
}

expect_match() {  # name pattern actual
  if [[ "$3" =~ $2 ]]; then echo "ok: $1"; else fail "$1: '$3' does not match '$2'"; fi
}

finish() {
  if [ $script_test_failures -gt 0 ]; then exit 1; fi
  exit 0
}

# wait_for_window NAME-REGEX SECONDS: prints the id of the first window whose name matches.
wait_for_window() {
  local pattern="$1" deadline=$((SECONDS + $2)) id
  while [ $SECONDS -lt $deadline ]; do
    id="$(xdotool search --name "$pattern" 2>/dev/null | head -n 1)"
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.2
  done
  return 1
}

# focus_window ID: gives the window (none when ID is empty) the focus. A window that has just
# gone, its program ending on the key before, is no failure: a script run under `set -e`
# (tools/demo) would otherwise end there, silently, with status 1.
focus_window() {
  [ -z "$1" ] || xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1" 2>/dev/null || true
}

# answer_until_gone PID WINDOW KEY SECONDS: holds the key down on the window for a second, lets it
# go and holds it again, until the process has ended: a key sent before the window takes the
# focus goes nowhere, and a program that samples the keyboard can miss a press of a millisecond
# or two (xdotool's `key`) on a busy machine, every time.
answer_until_gone() {
  local deadline=$((SECONDS + $4)) next
  while kill -0 "$1" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
    focus_window "$2"
    xdotool keydown "$3"
    next=$((SECONDS + 1))
    while kill -0 "$1" 2>/dev/null && [ $SECONDS -le $next ]; do sleep 0.1; done
    xdotool keyup "$3"
  done
}

# wait_exit PID SECONDS: the process's exit status, or 124 (after killing it) on a timeout.
wait_exit() {
  local pid="$1" deadline=$((SECONDS + $2))
  while kill -0 "$pid" 2>/dev/null; do
    if [ $SECONDS -ge $deadline ]; then kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; return 124; fi
    sleep 0.1
  done
  wait "$pid"
}

# probe_work: a folder of the test's own in $work, with a user's home in it (HOME, and its
# Documents folder), and probe_pid for a program the test starts, killed when the test ends
# however it ends; the folder goes with it.
probe_work() {
  work="$(mktemp -d)"
  export HOME="$work/home"
  mkdir -p "$HOME/Documents"
  probe_pid=""
  trap '[ -n "$probe_pid" ] && kill -9 "$probe_pid" 2>/dev/null && wait "$probe_pid" 2>/dev/null; rm -rf "$work"' EXIT
}

# wait_for_text TEXT SECONDS: the probe of probe_pid has said TEXT in $work/out (and not ended
# before it).
wait_for_text() {
  local deadline=$((SECONDS + $2))
  until grep -q "$1" "$work/out" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] && kill -0 "$probe_pid" 2>/dev/null || return 1
    sleep 0.1
  done
}
