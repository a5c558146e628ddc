#!/usr/bin/env bash
# A full-screen canvas whose display another program switches to another mode, or off: at its
# next flip the canvas ends with the framework's error, which says what the display showed and
# what it shows now, and the display gets back its own mode, size and ramp, also when the switch
# shrank the screen; a mode that comes back before the next flip goes unremarked. Watched from
# outside, on a screen that takes ramps and modes, starting at 1024 x 768 with linear ramps.
set -u
probe="$1"
source "$(dirname "$0")/../../support/script_test.sh"
display_state="$(dirname "$0")/../../support/display_state.py"
probe_work

# Where each build's ramp reaches the server: Wine loads XF86VidMode's, the Mac stand-in the CRTC's.
if [ "$STIMORA_PLATFORM" == win32 ]; then
  run_probe() { wine "$probe" "$@"; }
  ramp=vidmode
else
  run_probe() { "$probe" "$@"; }
  ramp=crtc
fi
output="$(xrandr | sed -n 's/^\([^ ]*\) connected.*/\1/p' | head -n 1)"

show() { python3 "$display_state" show; }

# launch_probe NAME ARGS...: the probe running, its first frame shown. What an earlier probe
# said is gone first: the new one may not have opened its output yet.
launch_probe() {
  local name="$1"
  shift
  rm -f "$work/out"
  run_probe "$@" >"$work/out" 2>"$work/err" &
  probe_pid=$!
  if ! wait_for_text drawing 60; then
    fail "$name: no frame shown; $(cat "$work/out" "$work/err")"
    return 1
  fi
}

# start_probe NAME ARGS...: the probe running, drawing, in its 800 x 600 with the 2.2 ramp.
start_probe() {
  launch_probe "$@" || return 1
  expect_match "$1: the display while drawing" "^800x600 .*$ramp=0\.7[0-9]+" "$(show)"
}

own="^1024x768 vidmode=0\.50[0-9] crtc=0\.50[0-9] screen=1024x768$"

# end_probe NAME: the probe has ended (within 20 s) with status 0, and the display has its own
# mode, size and ramp again: what the Mac build's program left, its display watcher gives back
# a moment after it has gone, as the Mac's window server does.
end_probe() {
  wait_exit "$probe_pid" 20
  expect_eq "$1: exit status" 0 "$?"
  probe_pid=""
  local deadline=$((SECONDS + 10))
  until [[ "$(show)" =~ $own ]] || [ $SECONDS -ge $deadline ]; do sleep 0.1; done
  expect_match "$1: the display afterwards" "$own" "$(show)"
  python3 "$display_state" reset
}

expect_match "the display before" "$own" "$(show)"

# Switched to a smaller mode: the screen shrinks with it, and the canvas's next flip says so.
if start_probe "switched" changed; then
  xrandr --output "$output" --mode 640x480
  end_probe "switched"
  expect_match "switched: what the canvas said" \
    '^ended: .*\[API ERROR\] .*800 x 600.*640 x 480' "$(tr -d '\r' <"$work/out" | grep ended)"
fi

# Windows: the depth switched in the canvas's size, which only the system's announcement of the
# change tells of, by the program itself as soon as it draws.
if [ "$STIMORA_PLATFORM" == win32 ] && launch_probe "depth switched" depth; then
  end_probe "depth switched"
  expect_match "depth switched: what the canvas said" \
    '^ended: .*\[API ERROR\] .*800 x 600 at 32 bits.*800 x 600 at 16 bits' "$(tr -d '\r' <"$work/out" | grep ended)"
fi

# Its output switched off: the canvas says so, and the output comes back on in its own mode.
if start_probe "switched off" changed; then
  xrandr --output "$output" --off
  end_probe "switched off"
  expect_match "switched off: what the canvas said" \
    '^ended: .*\[API ERROR\] .*800 x 600.*shows nothing' "$(tr -d '\r' <"$work/out" | grep ended)"
fi

# Switched away and back while the canvas was not flipping: nothing to say.
if start_probe "switched back" paused "$work/resume"; then
  if wait_for_text paused 20; then
    xrandr --output "$output" --mode 640x480
    xrandr --output "$output" --mode 800x600
    expect_match "switched back: the display as switched back" "^800x600 " "$(show)"
    touch "$work/resume"
  else
    fail "switched back: the probe did not pause"
  fi
  end_probe "switched back"
  expect_eq "switched back: what the canvas said" "flipped on" "$(tr -d '\r' <"$work/out" | tail -n 1)"
fi

finish
