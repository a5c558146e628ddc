#!/usr/bin/env bash
# What Mac programs give back to their displays when other programs use them too: two programs
# that load their own ramps leave the display as the second loaded it while it runs, whether the
# first ends or is killed, and as it was before both once both have gone; and the displays that
# a full-screen canvas holds come back as they were when the canvas took them, whatever another
# program switched meanwhile: the canvas's display, which it did not have to switch, and a
# second output switched off. Watched from outside, on a screen that takes ramps and modes,
# starting at 1024 x 768 with linear ramps.
set -u
probe="$1"
source "$(dirname "$0")/../../support/script_test.sh"
display_state="$(dirname "$0")/../../support/display_state.py"
work="$(mktemp -d)"
export HOME="$work/home"
mkdir -p "$HOME/Documents"
declare -A pids=()
trap 'for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done; rm -rf "$work"' EXIT

show() { python3 "$display_state" show; }
ramp() { show | sed -n 's/.* crtc=\([^ ]*\) .*/\1/p'; }
outputs="$(xrandr | sed -n 's/^\([^ ]*\) \(dis\)\?connected.*/\1/p')"
first="$(echo "$outputs" | sed -n 1p)"
second="$(echo "$outputs" | sed -n 2p)"
own="^1024x768 vidmode=0\.50[0-9] crtc=0\.50[0-9] screen=1024x768$"

# start NAME ARGS...: a probe called NAME running, its first frame shown; what it says goes to
# $work/NAME.out and $work/NAME.err.
start() {
  local name="$1"
  shift
  rm -f "$work/$name.go"
  "$probe" "$@" >"$work/$name.out" 2>"$work/$name.err" &
  pids[$name]=$!
  local deadline=$((SECONDS + 60))
  until grep -q drawing "$work/$name.out" 2>/dev/null; do
    if [ $SECONDS -ge $deadline ] || ! kill -0 "${pids[$name]}" 2>/dev/null; then
      fail "$name: no frame shown; $(cat "$work/$name.out" "$work/$name.err")"
      return 1
    fi
    sleep 0.1
  done
}

# stop NAME killed|returned|ended: the probe killed, or let go on to end by itself, and its
# status: 137 for the kill, 0 otherwise.
stop() {
  if [ "$2" == killed ]; then kill -9 "${pids[$1]}" 2>/dev/null; else touch "$work/$1.go"; fi
  wait_exit "${pids[$1]}" 20
  local status=$?
  expect_eq "$1: exit status" "$([ "$2" == killed ] && echo 137 || echo 0)" "$status"
  unset "pids[$1]"
}

# settled TEXT SECONDS: true once TEXT appears on the first probe's standard error, or the display
# shows other than $state, within that time: the first probe's end has been dealt with.
settled() {
  local deadline=$((SECONDS + $2))
  until grep -q "$1" "$work/first.err" 2>/dev/null || [ "$(show)" != "$state" ]; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# given_back NAME: the display has its own mode, size and ramp again within 10 s.
given_back() {
  local deadline=$((SECONDS + 10))
  until [[ "$(show)" =~ $own ]] || [ $SECONDS -ge $deadline ]; do sleep 0.1; done
  if [[ "$(show)" =~ $own ]]; then
    echo "ok: $1: the display afterwards"
  else
    fail "$1: the display afterwards: $(show); $(cat "$work"/*.err 2>/dev/null)"
  fi
}

expect_match "the display before" "$own" "$(show)"

# Two programs with ramps of their own, the first one's end dealt with (by its watcher when it
# is killed) while the second draws on.
for end in killed returned; do
  start first gamma 2.2 paused "$work/first.go" || continue
  firsts="$(ramp)"
  if start second gamma 0.5 paused "$work/second.go"; then
    state="$(show)"
    expect_match "$end: the second program's ramp" "^800x600 .*crtc=0\.[0-4]" "$state"
    stop first "$end"
    settled "left as" 10
    expect_eq "$end: the display while the second draws on" "$state" "$(show)"
    expect_match "$end: the first program says what it left" \
      "stand-in: display [0-9]+ of the X server .* is left as another program set it" "$(cat "$work/first.err")"
    stop second ended
    expect_eq "$end: the second program drew on" "flipped on" "$(tail -n 1 "$work/second.out")"
    given_back "$end, after both"
    expect_eq "$end: nothing said by the second" "" "$(cat "$work/second.err")"
  fi
  [ -n "${pids[first]:-}" ] && stop first killed
  python3 "$display_state" reset
  rm -f "$work"/*.err
  expect_match "$end: the first program's ramp" "^0\.[6-9]" "$firsts"
done

# Both killed at one moment: their watchers give the display back together.
if start first gamma 2.2 forever && start second gamma 0.5 forever; then
  kill -9 "${pids[first]}" "${pids[second]}"
  stop first killed
  stop second killed
  given_back "killed together"
fi
python3 "$display_state" reset

# A canvas in the display's own mode, which it did not have to switch, switched to 800 x 600 by
# another program: the canvas ends with its error, or is killed, or the program returns with the
# canvas never deleted, and its display comes back.
declare -A canvas_end=([killed]=forever [ended]=changed [returned]="leak $work/first.go")
for end in killed ended returned; do
  start first size 1024x768 ${canvas_end[$end]} || continue
  expect_match "$end, switched outside: the display while drawing" "^1024x768 .*crtc=0\.7" "$(show)"
  xrandr --output "$first" --mode 800x600
  stop first "$end"
  [ $end == ended ] && expect_match "$end, switched outside: what the canvas said" '^ended: .*\[API ERROR\]' \
    "$(grep ended "$work/first.out")"
  given_back "$end, switched outside"
  python3 "$display_state" reset
done

# A second output beside the canvas's, switched off by another program while the canvas draws:
# on again once the canvas has ended, or has been killed. Once shown, the dummy driver's output
# stays connected, with the modes of its own.
xrandr --addmode "$second" 1024x768 2>/dev/null
for end in killed returned; do
  xrandr --output "$second" --mode 1024x768 --same-as "$first"
  start first paused "$work/first.go" || continue
  xrandr --output "$second" --off
  stop first "$end"
  # Both outputs come back at one moment, the watcher's; on a loaded machine that may be late.
  deadline=$((SECONDS + 20))
  until { xrandr | grep -q "^$second connected 1024x768+0+0" && [[ "$(show)" =~ $own ]]; } ||
    [ $SECONDS -ge $deadline ]; do sleep 0.1; done
  expect_match "$end, second output: on again" "^$second connected 1024x768\+0\+0" \
    "$(xrandr | grep "^$second "); $(cat "$work/first.err")"
  given_back "$end, second output"
  xrandr --output "$second" --off
  python3 "$display_state" reset
done

finish
