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
source "$here/../support/program_on_screen.sh"
work="$(mktemp -d)"
export HOME="$work"
check() { python3 "$here/frame_check.py" "$@"; }

run=("$executable")
[ "$platform" == win32 ] && run=(wine "$executable")

# drag X Y NAME CHECK...: the left button pressed on a console row at y, at x on its bar, once
# the console shows the pointer on that row, and held (the pointer moving a pixel and back, so
# that it is seen to move) until the screen shows what the checks ask; then let go.
drag() {
  local x="$1" y="$2" name="$3" deadline
  shift 3
  dragging=1
  focus_program
  xdotool mousemove "$x" "$y"
  if seen "$name-pointer" 20 "pointer-row SHOT $((y / 20))"; then
    xdotool mousedown 1
    deadline=$((SECONDS + 30))
    while ! least_shots=1 seen "$name" 1 "$@" && [ $SECONDS -lt $deadline ]; do
      xdotool mousemove "$((x + 1))" "$y" mousemove "$x" "$y"
    done
    xdotool mouseup 1
  fi
  dragging=0
  shot_until "$name" 20 "$@"
}

"${run[@]}" >"$work/output.txt" 2>&1 &
pid=$!

case "$program" in
  QuintrelA)  # path length: k = 2, w = 6, rows at 304 and 464, 50 bars 12 apart in 212..812
    shot_until initial 60 "fixation SHOT" "bars SHOT 304 6 12 50 205 819" "bars SHOT 464 6 12 50 205 819"
    # "Path-length Ratio" 1 -> 3: k = 4, L = 576, 24 bars 24 apart in 224..800
    press Right ratio-3 "bars SHOT 304 6 24 24 217 807" "bars SHOT 464 6 24 24 217 807"
    press Down bar-width-row "active-row SHOT 1"
    # "Bar Width" 6 -> 7: L = 560, 20 bars 28 apart in 232..792
    press Right width-7 "bars SHOT 304 7 28 20 225 799" "bars SHOT 464 7 28 20 225 799"
    # "Eccentricity" (row 3) dragged to the middle of its bar: 75, rows at 309 and 459
    drag 110 70 dragged "bars SHOT 309 7 28 20 225 799" "bars SHOT 459 7 28 20 225 799"
    ;;
  QuintrelB)  # bar interval: b = 2, w = 10, lattices at 344 and 424, masks up to 231 and from 793
    shot_until initial 60 "fixation SHOT" "masked-bars SHOT 344 10 20 26 232 793" \
      "masked-bars SHOT 424 10 20 26 232 793"
    press Down bar-interval-row "active-row SHOT 1"
    # "Bar Interval" 2 -> 4: L = 640, m = 272: bars 40 apart between the masks
    press Right interval-4 "masked-bars SHOT 344 10 40 11 272 753" "masked-bars SHOT 424 10 40 11 272 753"
    # "Eccentricity" (row 3) dragged to the middle of its bar: 80, lattices at 304 and 464
    drag 110 70 dragged "masked-bars SHOT 304 10 40 11 272 753" "masked-bars SHOT 464 10 40 11 272 753"
    ;;
  Quintrel)  # mix: type 1, w = 5, rows at 264 and 504, 4 bars 125 apart
    shot_until initial 60 "fixation SHOT" "bars SHOT 264 5 125 4 240 790" "bars SHOT 504 5 125 4 240 790"
    press Down mode-row "active-row SHOT 1"
    press Down duration-row "active-row SHOT 2"
    press Down bar-width-row "active-row SHOT 3"
    # "Bar Width" 5 -> 6: L = 600, 4 bars 150 apart
    press Right width-6 "bars SHOT 264 6 150 4 200 830" "bars SHOT 504 6 150 4 200 830"
    press Down eccentricity-row "active-row SHOT 4"
    # "Eccentricity" 120 -> 110: rows at 274 and 494
    press Left eccentricity-110 "bars SHOT 274 6 150 4 200 830" "bars SHOT 494 6 150 4 200 830" \
      "blank-row SHOT 250 200 830"  # inside the old rows (245..284), above the new (255..294)
    # "Eccentricity" (row 4) dragged to a quarter of its bar: 50, rows at 334 and 434
    drag 60 90 dragged "bars SHOT 334 6 150 4 200 830" "bars SHOT 434 6 150 4 200 830"
    ;;
esac

hold Escape gone $pid 30 || fail "Esc did not end $program"
wait_exit $pid 30; status=$?
expect_eq "Esc ends $program with status 0" 0 "$status"
[ $status -eq 0 ] || sed 's/^/  output: /' "$work/output.txt" >&2

# The screen is given back: no canvas window is left, and the stimulus is gone from the screen.
expect_eq "no canvas window is left" "" "$(xdotool search --name '^Stimora Window$' 2>/dev/null)"
# The server takes the windows down once it has seen the program's connection go.
uncovered() {
  local deadline=$((SECONDS + $1))
  while import -window root "$work/after.png" && check fixation "$work/after.png" >/dev/null; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}
if uncovered 10; then echo "ok: the screen is uncovered"; else fail "the stimulus is still on the screen after the end"; fi
expect_eq "the screen keeps its size" "1024x768" "$(xdpyinfo | sed -n 's/ *dimensions: *\([0-9x]*\) .*/\1/p')"
rm -rf "$work"
finish
