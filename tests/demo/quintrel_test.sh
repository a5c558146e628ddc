#!/usr/bin/env bash
# A demonstration program end to end on the test's X screen: it starts, its frames show the
# procedure's stimulus at the initial values, a variable changed with keys sent from outside
# changes the next frames as the procedure says, Esc ends it with status 0, and the screen is
# given back. The Windows programs run under Wine.
set -u
program="$1"
executable="$2"
platform="$3"
here="$(dirname "$0")"
source "$here/../support/script_test.sh"
work="$(mktemp -d)"
export HOME="$work"
check() { python3 "$here/frame_check.py" "$@"; }

run=("$executable")
[ "$platform" == win32 ] && run=(wine "$executable")

# shot_until NAME SECONDS CHECK...: screenshots until every check passes on one of them; the
# frames alternate, so a single shot may fall between presentations.
shot_until() {
  local name="$1" deadline=$((SECONDS + $2)) last=""
  shift 2
  while [ $SECONDS -lt $deadline ]; do
    xdotool mousemove 990 600  # the software pointer stays clear of the stimulus
    import -window root "$work/$name.png" 2>/dev/null || { sleep 0.2; continue; }
    local failed="" spec
    for spec in "$@"; do
      last="$(check ${spec/SHOT/$work/$name.png})" || { failed="$last"; break; }
    done
    if [ -z "$failed" ]; then echo "ok: $name"; return 0; fi
    last="$failed"
    sleep 0.1
  done
  cp "$work/$name.png" "/tmp/$program-$name-failed.png" 2>/dev/null
  fail "$name: $last (last screenshot kept as /tmp/$program-$name-failed.png)"
  return 1
}

press() {  # KEY...: one press each, with time for the program to see it
  local key
  for key in "$@"; do
    focus_program
    xdotool keydown "$key"; sleep 0.15; xdotool keyup "$key"; sleep 0.25
  done
}

drag() {  # X Y: the left button pressed on a console row at y, at x on its bar, then let go
  focus_program
  xdotool mousemove "$1" "$2"; sleep 0.3
  xdotool mousedown 1; sleep 0.3
  xdotool mousemove "$(($1 + 1))" "$2"; sleep 0.3
  xdotool mousemove "$1" "$2"; sleep 0.3
  xdotool mouseup 1; sleep 0.3
}

focus_program() {
  if [ "$platform" == win32 ]; then
    local window
    window="$(xdotool search --name '^Stimora Window$' 2>/dev/null | head -n 1)"
    [ -n "$window" ] && xdotool windowfocus "$window" 2>/dev/null
  fi
  return 0
}

"${run[@]}" >"$work/output.txt" 2>&1 &
pid=$!

case "$program" in
  QuintrelA)  # path length: k = 2, w = 6, rows at 304 and 464, 50 bars 12 apart in 212..812
    shot_until initial 60 "fixation SHOT" "bars SHOT 304 6 12 50 205 819" "bars SHOT 464 6 12 50 205 819"
    press Right  # "Path-length Ratio" 1 -> 3: k = 4, L = 576, 24 bars 24 apart in 224..800
    shot_until ratio-3 20 "bars SHOT 304 6 24 24 217 807" "bars SHOT 464 6 24 24 217 807"
    press Down Right  # "Bar Width" 6 -> 7: L = 560, 20 bars 28 apart in 232..792
    shot_until width-7 20 "bars SHOT 304 7 28 20 225 799" "bars SHOT 464 7 28 20 225 799"
    drag 110 70  # "Eccentricity" (row 3) dragged to the middle of its bar: 75, rows at 309 and 459
    shot_until dragged 20 "bars SHOT 309 7 28 20 225 799" "bars SHOT 459 7 28 20 225 799"
    ;;
  QuintrelB)  # bar interval: b = 2, w = 10, lattices at 344 and 424, masks up to 231 and from 793
    shot_until initial 60 "fixation SHOT" "masked-bars SHOT 344 10 20 26 232 793" \
      "masked-bars SHOT 424 10 20 26 232 793"
    press Down Right  # "Bar Interval" 2 -> 4: L = 640, m = 272: bars 40 apart between the masks
    shot_until interval-4 20 "masked-bars SHOT 344 10 40 11 272 753" "masked-bars SHOT 424 10 40 11 272 753"
    drag 110 70  # "Eccentricity" (row 3) dragged to the middle of its bar: 80, lattices at 304 and 464
    shot_until dragged 20 "masked-bars SHOT 304 10 40 11 272 753" "masked-bars SHOT 464 10 40 11 272 753"
    ;;
  Quintrel)  # mix: type 1, w = 5, rows at 264 and 504, 4 bars 125 apart
    shot_until initial 60 "fixation SHOT" "bars SHOT 264 5 125 4 240 790" "bars SHOT 504 5 125 4 240 790"
    press Down Down Down Right  # "Bar Width" 5 -> 6: L = 600, 4 bars 150 apart
    shot_until width-6 20 "bars SHOT 264 6 150 4 200 830" "bars SHOT 504 6 150 4 200 830"
    press Down Left  # "Eccentricity" 120 -> 110: rows at 274 and 494
    shot_until eccentricity-110 20 "bars SHOT 274 6 150 4 200 830" "bars SHOT 494 6 150 4 200 830" \
      "blank-row SHOT 250 200 830"  # inside the old rows (245..284), above the new (255..294)
    drag 60 90  # "Eccentricity" (row 4) dragged to a quarter of its bar: 50, rows at 334 and 434
    shot_until dragged 20 "bars SHOT 334 6 150 4 200 830" "bars SHOT 434 6 150 4 200 830"
    ;;
esac

press Escape
wait_exit $pid 30; status=$?
expect_eq "Esc ends $program with status 0" 0 "$status"
[ $status -eq 0 ] || sed 's/^/  output: /' "$work/output.txt" >&2

# The screen is given back: no canvas window is left, and the stimulus is gone from the screen.
expect_eq "no canvas window is left" "" "$(xdotool search --name '^Stimora Window$' 2>/dev/null)"
import -window root "$work/after.png"
if check fixation "$work/after.png" >/dev/null; then fail "the stimulus is still on the screen after the end"; else echo "ok: the screen is uncovered"; fi
expect_eq "the screen keeps its size" "1024x768" "$(xdpyinfo | sed -n 's/ *dimensions: *\([0-9x]*\) .*/\1/p')"
rm -rf "$work"
finish
