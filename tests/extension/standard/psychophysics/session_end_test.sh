#!/usr/bin/env bash
# A session of the method of constant stimuli keeps every trial it finished, however it ends: the
# result file holds its four first lines and then, line for line, what each finished trial showed,
# when the session runs to its end, when trial 4 throws the framework's error, crashes or aborts,
# and (on Windows) when Alt+F4 is pressed while trial 5 waits for its answer; and when the
# session is killed from outside while trial 3 waits, with nothing of the program run on the way,
# as a power cut or Task Manager's "End task" ends it. Each end has its status: 0 at the end, 1
# for an error that reached the entry (after its box or alert) and for a closed window, the
# fault's own for a crash and abort's for an abort, the killer's for a kill.
set -u
probe="$1"
source "$(dirname "$0")/../../../support/script_test.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME/Documents"

if [ "$STIMORA_PLATFORM" == win32 ]; then
  run=(wine "$probe")
  name="class LabSession"
  results="$work/run"  # the folder the program starts in
  crash_status=5   # an access violation's code, 0xC0000005, as Wine ends with it
  abort_status=3
  killed_status=0  # taskkill /F has TerminateProcess end the program with 0
else
  run=("$probe")
  name="LabSession"
  results="$HOME/Documents/Stimora"  # the Mac start-up enters the documents folder
  crash_status=1   # the sanitizers end a program that faults so
  abort_status=134 # SIGABRT's, as the shell reports it
  killed_status=137 # SIGKILL's
fi
head_lines="$name
probe
Eye	1;	
TRIAL#	Contrast	Answer	"

# printed: what the probe printed, its lines ended as text (the Windows program ends them with a
# carriage return as well).
printed() { tr -d '\r' <"$work/out" 2>/dev/null; }

# shown SECONDS GREP-ARGUMENTS...: the probe prints a line that grep finds so within SECONDS.
shown() {
  local deadline=$((SECONDS + $1))
  shift
  until printed | grep -q "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# answer KEY GREP-ARGUMENTS...: the key held down until the probe has printed what it brings
# about (a trial's line, the next trial's wait), then let go. A program that samples the
# keyboard may miss a push on a busy machine: it is pressed again, up to three times, while the
# probe still waits.
answer() {
  local tries=3
  while [ $tries -gt 0 ]; do
    focus_window "$window"
    xdotool keydown "$1"
    if shown 20 "${@:2}"; then xdotool keyup "$1"; return 0; fi
    xdotool keyup "$1"
    tries=$((tries - 1))
  done
  return 1
}

# kill_from_outside PID: the probe ended at once from outside: SIGKILL natively, TerminateProcess
# under Wine (taskkill /F, as Task Manager's "End task").
kill_from_outside() {
  if [ "$STIMORA_PLATFORM" == win32 ]; then
    wine taskkill /F /IM "$(basename "$probe")" >>"$work/err" 2>&1
  else
    kill -KILL "$1"
  fi
}

# session NAME ENDING ANSWERS KEY STATUS: the probe started with the ending, the space bar pressed once
# it waits, ANSWERS trials answered (right and left in turn), then KEY pressed on its window once
# the next trial waits, or the probe killed there for KEY kill. Then the file is compared with
# what the trials showed, and the status with the one given.
session() {
  local what="$1" ending="$2" answers="$3" key="$4" expected_status="$5" trial status box
  rm -rf "$results"
  mkdir -p "$results"
  (cd "$results" && exec "${run[@]}" $ending >"$work/out" 2>"$work/err") &
  local pid=$!
  # The Windows program takes its keys from its window, which is given the focus; the Mac's
  # samples the keyboard, whichever window has it.
  window=""
  if [ "$STIMORA_PLATFORM" == win32 ] && ! window="$(wait_for_window '^Stimora Window$' 60)"; then
    fail "$what: no canvas window"
  fi
  # The start screen waits for the space bar: it is held until the first trial waits.
  answer space -xF 'waiting 1' || fail "$what: the start screen took no space bar"
  for trial in $(seq 1 "$answers"); do
    shown 30 -xF "waiting $trial" || { fail "$what: trial $trial never waited"; break; }
    if [ $((trial % 2)) -eq 1 ]; then answer Right "^$trial	"; else answer Left "^$trial	"; fi \
      || fail "$what: trial $trial took no answer"
  done
  if [ -n "$key" ]; then
    shown 30 -xF "waiting $((answers + 1))" || fail "$what: trial $((answers + 1)) never waited"
    if [ "$key" == kill ]; then kill_from_outside $pid; else answer_until_gone $pid "$window" "$key" 60; fi
  fi
  # An error's box is answered; the Mac's alert goes to standard error.
  if [ "$ending" == throw ] && [ "$STIMORA_PLATFORM" == win32 ]; then
    if box="$(wait_for_window '^Stimora Notification$' 60)"; then
      answer_until_gone $pid "$box" Return 60
    else
      fail "$what: no box"
    fi
  fi
  wait_exit $pid 60; status=$?
  expect_eq "$what: status" "$expected_status" "$status"
  local files=("$results"/*.dat) rows expected="$head_lines"
  [ -e "${files[0]}" ] || files=()
  expect_eq "$what: one result file" 1 "${#files[@]}"
  rows="$(printed | grep "^[0-9]*	")"
  [ -z "$rows" ] || expected="$expected"$'\n'"$rows"
  expect_eq "$what: the file holds what the finished trials showed" "$expected" "$(tr -d '\r' <"${files[0]:-/dev/null}")"
}

session "the whole session" "" 6 "" 0
expect_eq "the whole session: every trial's line" 6 "$(printed | grep -c '^[0-9]*	')"
session "an error in trial 4" throw 3 "" 1
session "a crash in trial 4" crash 3 "" $crash_status
session "an abort in trial 4" abort 3 "" $abort_status
if [ "$STIMORA_PLATFORM" == win32 ]; then
  session "Alt+F4 while trial 5 waits" "" 4 alt+F4 1
fi
session "killed from outside while trial 3 waits" "" 2 kill $killed_status
expect_eq "killed from outside: the rows of the two finished trials" 2 "$(printed | grep -c '^[0-9]*	')"

finish
