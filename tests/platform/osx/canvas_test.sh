#!/usr/bin/env bash
# The full-screen canvas end to end, watched from outside on this test's X server: while the
# probe runs, its picture covers the whole screen; killed with SIGKILL, it leaves the server
# usable and the screen uncovered; ended by itself, it gives the screen back the same way.
set -u
probe="$1"
source "$(dirname "$0")/../../support/script_test.sh"
work="$(mktemp -d)"
export HOME="$work/home"
mkdir -p "$HOME"
probe_pid=""
helper_pid=""
backdrop_pid=""
cleanup() {
  for pid in "$probe_pid" "$helper_pid" "$backdrop_pid"; do [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# shot_showing NAME CHECK SECONDS: screenshots until CHECK passes on one, for up to SECONDS (the
# server draws what its clients ask in its own time), then CHECK reports on the last one.
shot_showing() {
  local deadline=$((SECONDS + $3))
  while :; do
    screenshot "$1"
    (script_test_failures=0; "$2" "$1" >/dev/null 2>&1; [ $script_test_failures -eq 0 ]) && break
    [ $SECONDS -lt $deadline ] || break
    sleep 0.1
  done
  "$2" "$1"
}

# A backdrop of a colour the probe never draws shows wherever the screen is not covered. It is
# a client of its own that stays connected throughout, so that the server does not reset when
# the probe's connection goes: what the probe leaves behind stays there to be seen.
backdrop=0000ff
xlogo -name backdrop -bw 0 -geometry 1024x768+0+0 -bg "#$backdrop" -fg "#$backdrop" &
backdrop_pid=$!
wait_for_window '^backdrop$' 20 >/dev/null || fail "no backdrop window"

# screenshot NAME: the whole screen as raw 8-bit RGB (and a PNG beside it, to look at).
screenshot() {
  import -window root -depth 8 "rgb:$work/$1.rgb"
  import -window root "$work/$1.png" 2>/dev/null
}

screen_width="$(xwininfo -root | sed -n 's/^ *Width: *//p')"

# pixel NAME X Y: the colour at (X, Y) of the screenshot, as rrggbb.
pixel() {
  od -An -tx1 -v -j $((($3 * screen_width + $2) * 3)) -N 3 "$work/$1.rgb" | tr -d ' \n'
}

# wait_for_output FILE TEXT SECONDS
wait_for_output() {
  local deadline=$((SECONDS + $3))
  while [ $SECONDS -lt $deadline ]; do
    grep -q "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# Windows left on the root that cover the whole screen, besides the backdrop: a capture left
# behind would keep the screen and hide the pointer.
covering_windows() {
  xwininfo -root -children | grep ' 1024x768+0+0 ' | grep -vc '"backdrop"' || true
}

expect_picture() {  # NAME: the probe's picture fills the screen, corner to corner
  expect_eq "$1: origin pixel" ffffff "$(pixel "$1" 0 0)"
  expect_eq "$1: background" 404040 "$(pixel "$1" 50 50)"
  expect_eq "$1: red top-left" ff0000 "$(pixel "$1" 100 100)"
  expect_eq "$1: red bottom-right" ff0000 "$(pixel "$1" 299 199)"
  expect_eq "$1: beside red" 404040 "$(pixel "$1" 300 200)"
  expect_eq "$1: before red" 404040 "$(pixel "$1" 99 99)"
  expect_eq "$1: green corner" 00ff00 "$(pixel "$1" 1023 767)"
  expect_eq "$1: green top-left" 00ff00 "$(pixel "$1" 900 600)"
  expect_eq "$1: before green" 404040 "$(pixel "$1" 899 599)"
  expect_eq "$1: top-right corner" 404040 "$(pixel "$1" 1023 0)"
  expect_eq "$1: bottom-left corner" 404040 "$(pixel "$1" 0 767)"
}

expect_uncovered() {  # NAME: the backdrop shows everywhere again
  expect_eq "$1: top-left shows the backdrop" "$backdrop" "$(pixel "$1" 0 0)"
  expect_eq "$1: centre shows the backdrop" "$backdrop" "$(pixel "$1" 512 384)"
  expect_eq "$1: bottom-right shows the backdrop" "$backdrop" "$(pixel "$1" 1023 767)"
  expect_eq "$1: nothing covers the screen" 0 "$(covering_windows)"
}

# Killed while the canvas is open.
"$probe" forever >"$work/killed.out" 2>"$work/killed.err" &
probe_pid=$!
if wait_for_output "$work/killed.out" drawing 60; then
  shot_showing running expect_picture 20
else
  fail "killed run: no frame shown; $(cat "$work/killed.out" "$work/killed.err")"
fi
kill -9 "$probe_pid"
wait "$probe_pid" 2>/dev/null
expect_eq "killed run: ended by SIGKILL" 137 "$?"
probe_pid=""
shot_showing killed expect_uncovered 20

# A fresh client maps a window and draws in it.
fresh_client_draws() { expect_eq "fresh client draws" 00ff00 "$(pixel "$1" 60 60)"; }
xlogo -geometry 100x100+10+10 -bg '#00ff00' -fg '#00ff00' &
helper_pid=$!
if wait_for_window '^xlogo$' 20 >/dev/null; then
  shot_showing fresh fresh_client_draws 20
else
  fail "fresh client: no window mapped"
fi
kill "$helper_pid"
wait "$helper_pid" 2>/dev/null
helper_pid=""

# Ending by itself, once told to: the picture stays until it has been seen.
"$probe" "$work/stop" >"$work/normal.out" 2>"$work/normal.err" &
probe_pid=$!
if wait_for_output "$work/normal.out" drawing 60; then
  shot_showing normal expect_picture 20
else
  fail "normal run: no frame shown; $(cat "$work/normal.out" "$work/normal.err")"
fi
touch "$work/stop"
wait_exit "$probe_pid" 90
expect_eq "normal run: exit status" 0 "$?"
probe_pid=""
expect_eq "normal run: no alert" "" "$(grep StandardAlert "$work/normal.err")"
shot_showing ended expect_uncovered 20

finish
