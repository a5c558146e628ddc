#!/usr/bin/env bash
# A stand-in program's display watcher, watched from outside on a screen that takes ramps,
# starting with linear ramps. Whatever the program does around its ramps (waits for all its
# children, clears its environment, carries the watcher's variable with a value of its own), it
# runs to its end and its ramp comes back once it is gone. Where it can have no watcher (started
# through the dynamic loader, a watcher that hangs as it starts, the X authority file removed
# once the program had connected), its ramp still changes, and it says once which display will
# not come back by itself.
set -u
probe="$1"
hanging_start="$2"
source "$(dirname "$0")/../../../support/script_test.sh"
display_state="$(dirname "$0")/../../../support/display_state.py"
probe_work
auth_server=""
trap '[ -n "$probe_pid" ] && kill -9 "$probe_pid" 2>/dev/null && wait "$probe_pid" 2>/dev/null
      [ -n "$auth_server" ] && kill "$auth_server" 2>/dev/null && wait "$auth_server" 2>/dev/null; rm -rf "$work"' EXIT

own="crtc=0\.50[0-9]"
changed="crtc=0\.2[12][0-9]"  # the middle of a gamma of 2.2: 0.5^2.2
show() { python3 "$display_state" show; }

# start_probe NAME COMMAND...: the probe, run by COMMAND, has connected (what a probe before it
# said is gone first).
start_probe() {
  local name="$1"
  shift
  rm -f "$work/go" "$work/end" "$work/out" "$work/err"
  (exec "$@" >"$work/out" 2>"$work/err") &
  probe_pid=$!
  wait_for_text connected 60 || { fail "$name: it did not connect; $(cat "$work/out" "$work/err")"; return 1; }
}

# change_ramp NAME: the probe has loaded its ramps, and the display shows its 2.2 (read through
# the X server and authority that show uses).
change_ramp() {
  touch "$work/go"
  wait_for_text changed 30 || { fail "$1: no ramp changed; $(cat "$work/out" "$work/err")"; return 1; }
  expect_match "$1: the ramp while it runs" "$changed" "$(show)"
}

# end_probe NAME: the probe has returned (within 20 s) with status 0.
end_probe() {
  touch "$work/end"
  wait_exit "$probe_pid" 20
  expect_eq "$1: exit status" 0 "$?"
  probe_pid=""
}

# given_back NAME COMMAND...: the probe run by COMMAND changes the ramp and ends, saying nothing
# on standard error, and its ramp comes back within 10 s.
given_back() {
  local name="$1" deadline=$((SECONDS + 10))
  start_probe "$@" && change_ramp "$name" || return
  end_probe "$name"
  until [[ "$(show)" =~ $own ]] || [ $SECONDS -ge $deadline ]; do sleep 0.1; done
  expect_match "$name: the ramp afterwards" "$own" "$(show)"
  expect_eq "$name: what it said on standard error" "" "$(cat "$work/err")"
  python3 "$display_state" reset
}

# reported NAME REASON SERVER COMMAND...: the probe run by COMMAND, which can have no watcher,
# changes the ramp all the same, says once, giving REASON, that the main display of SERVER will
# not come back by itself, and ends.
reported() {
  local name="$1" reason="$2" server="$3"
  shift 3
  start_probe "$name" "$@" || return
  [ "$name" != "authority removed" ] || rm "$work/authority"
  change_ramp "$name" || return
  end_probe "$name"
  local report="^stand-in: $reason: what this program changes on display [0-9]+ of the X server $server stays if the program ends without giving it back$"
  expect_eq "$name: reported once" 1 "$(grep -c '^stand-in:' "$work/err")"
  expect_match "$name: the report" "$report" "$(grep '^stand-in:' "$work/err")"
}

expect_match "the ramp before" "$own" "$(show)"

given_back "plain" "$probe" plain "$work"
given_back "waits for all its children" "$probe" children "$work"
given_back "environment cleared" "$probe" cleared "$work"
# The watcher's own variable, as a user may have it: the program is no watcher for it, and its
# watcher does not take the user's value for its own.
given_back "the variable empty" env STIMORA_STANDIN_DISPLAY_WATCHER= "$probe" plain "$work"
given_back "the variable 0" env STIMORA_STANDIN_DISPLAY_WATCHER=0 "$probe" plain "$work"
given_back "the variable 3 with descriptor 3 on a file" \
  bash -c 'exec 3<"$0"; exec "$@"' "$0" env STIMORA_STANDIN_DISPLAY_WATCHER=3 "$probe" plain "$work"

# Through the dynamic loader, the program file run anew is the loader, which starts no watcher.
loader="$(readelf -l "$probe" | sed -n 's/.*interpreter: \(.*\)]$/\1/p')"
reported "started through the dynamic loader" "no display watcher could be started" "$DISPLAY" \
  "$loader" "$probe" plain "$work"
python3 "$display_state" reset

# A watcher that never gives its word is given up on, and the program runs on.
reported "a watcher that hangs as it starts" "no display watcher could be started" "$DISPLAY" \
  "$probe" preloaded "$work" "$hanging_start"
python3 "$display_state" reset

# A server that admits only the holders of its cookie: the probe connects with it, and its
# authority file is removed before its first ramp, so that its watcher cannot connect. This test
# reads the server with a copy of the file.
python3 - "$work/reader" "$(mcookie)" <<'EOF'
import struct, sys
name, cookie = b"MIT-MAGIC-COOKIE-1", bytes.fromhex(sys.argv[2])
entry = struct.pack(">HHHH", 0xFFFF, 0, 0, len(name)) + name + struct.pack(">H", len(cookie)) + cookie
open(sys.argv[1], "wb").write(entry)  # for any display of any host
EOF
cp "$work/reader" "$work/authority"
Xvfb -displayfd 3 -auth "$work/reader" -screen 0 1024x768x24 -nolisten tcp +extension RANDR \
  3>"$work/number" >/dev/null 2>&1 &
auth_server=$!
deadline=$((SECONDS + 30))
until [ "$(wc -l <"$work/number")" -ge 1 ] || [ $SECONDS -ge $deadline ]; do sleep 0.1; done
server=":$(cat "$work/number")"
if DISPLAY="$server" XAUTHORITY=/nonexistent xrandr >/dev/null 2>&1; then
  fail "the server $server admits a client without its cookie"
fi
export DISPLAY="$server" XAUTHORITY="$work/reader"
reported "authority removed" "the display watcher could not connect to the X server $server" "$server" \
  env XAUTHORITY="$work/authority" "$probe" plain "$work"

finish
