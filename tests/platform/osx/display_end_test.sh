#!/usr/bin/env bash
# A Mac program that ends with a full-screen canvas open, switched to 800 x 600 with a 2.2 ramp,
# gets its display back as on a Mac, where the window server gives a process's modes and gamma
# back however it ends: std::exit, abort, a crash, SIGKILL, and a return with the canvas never
# deleted; and a mode that cannot be given back is reported. Watched from outside, on a screen
# that takes ramps and modes, starting at 1024 x 768 with linear ramps.
set -u
probe="$1"
source "$(dirname "$0")/../../support/script_test.sh"
display_state="$(dirname "$0")/../../support/display_state.py"
probe_work

own="^1024x768 vidmode=0\.50[0-9] crtc=0\.50[0-9] screen=1024x768$"

# given_back SECONDS: the display shows its own mode, size and ramp within that time; the
# program's displays are given back once it is gone, as the Mac's window server gives them.
given_back() {
  local deadline=$((SECONDS + $1))
  until [[ "$(python3 "$display_state" show)" =~ $own ]]; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# start_probe ARGS...: the probe running, its first frame shown (or ended before it). What an
# earlier probe said is gone first: the new one may not have opened its output yet.
start_probe() {
  rm -f "$work/end" "$work/out"
  "$probe" "$@" >"$work/out" 2>"$work/err" &
  probe_pid=$!
  local deadline=$((SECONDS + 60))
  until grep -q drawing "$work/out" || [ $SECONDS -ge $deadline ] || ! kill -0 "$probe_pid" 2>/dev/null; do
    sleep 0.1
  done
}

expect_match "the display before" "$own" "$(python3 "$display_state" show)"

for run in exit:2 abort:134 crash:139 forever:137 leak:0; do
  how="${run%:*}"
  start_probe "$how" "$work/end"
  expect_match "$how: the display while drawing" "^800x600 .*crtc=0\.7[0-9]+" \
    "$(python3 "$display_state" show); $(cat "$work/err")"
  if [ "$how" == forever ]; then kill -9 "$probe_pid"; else touch "$work/end"; fi
  wait_exit "$probe_pid" 20
  status=$?
  if [ "$how" == crash ]; then
    # 139 for SIGSEGV, or the sanitizers' own status once they have reported the fault
    expect_match "$how: ended by the fault" "^(139|1)$" "$status"
  else
    expect_eq "$how: exit status" "${run#*:}" "$status"
  fi
  probe_pid=""
  given_back 10 || fail "$how: the display afterwards: $(python3 "$display_state" show); $(cat "$work/err")"
  python3 "$display_state" reset
done

# A mode that cannot be given back is reported: the display's own mode, one of the server's
# user modes, is deleted while the program holds the display in another.
output="$(xrandr | sed -n 's/^\([^ ]*\) connected.*/\1/p' | head -n 1)"
xrandr --delmode "$output" own_1024x768 2>/dev/null
xrandr --rmmode own_1024x768 2>/dev/null
xrandr --newmode own_1024x768 64.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync
xrandr --addmode "$output" own_1024x768
xrandr --output "$output" --mode own_1024x768
start_probe forever
xrandr --delmode "$output" own_1024x768
xrandr --rmmode own_1024x768
kill -9 "$probe_pid"
wait "$probe_pid" 2>/dev/null
probe_pid=""
deadline=$((SECONDS + 10))
until grep -q "could not be given back" "$work/err" || [ $SECONDS -ge $deadline ]; do sleep 0.1; done
expect_match "a mode that is gone: reported" "stand-in: display [0-9]+ of the X server .* could not be given back its own mode" \
  "$(cat "$work/out" "$work/err")"
python3 "$display_state" reset

finish
