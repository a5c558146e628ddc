# Helpers for tests that watch a program of the framework on the test's screen and drive it from
# outside, sourced after script_test.sh. The test defines `check` (a command that judges a
# screenshot, given one check's words with SHOT in place of the shot's file, and prints what it
# found), and sets program (its name, for the kept screenshots), platform (win32 or osx) and work
# (a folder for the shots). Unless a drag holds it, the pointer is moved to `park` (x and y) before
# each shot, off what the checks look at: the software pointer is drawn where it is.
dragging=0
least_shots=24
park="990 600"

# seen NAME SECONDS CHECK...: screenshots until one passes every check, for up to SECONDS and at
# least least_shots shots. Frames that alternate may put a single shot between presentations:
# each has about even odds of showing one, and on a busy machine a shot may take seconds, so the
# shots are counted as well as the time. Sets last to what the last failing check found.
seen() {
  local name="$1" deadline=$((SECONDS + $2)) shots=0 spec failed
  shift 2
  while :; do
    [ $dragging -eq 1 ] || xdotool mousemove $park
    shots=$((shots + 1))
    if import -window root -depth 8 "$work/$name.ppm" 2>/dev/null; then
      failed=""
      for spec in "$@"; do
        last="$(check ${spec/SHOT/$work/$name.ppm})" || { failed=1; break; }
      done
      [ -n "$failed" ] || return 0
    fi
    [ $SECONDS -lt $deadline ] || [ $shots -lt $least_shots ] || return 1
    sleep 0.1
  done
}

# shot_until NAME SECONDS CHECK...: the screen shows what the checks ask for within SECONDS.
shot_until() {
  local name="$1"
  if seen "$@"; then echo "ok: $name"; return 0; fi
  not_seen "$name"
}

not_seen() {  # NAME: the check of NAME failed; its last screenshot is kept
  convert "$work/$1.ppm" "/tmp/$program-$1-failed.png" 2>/dev/null
  fail "$1: $last (last screenshot kept as /tmp/$program-$1-failed.png)"
  return 1
}

# hold KEY COMMAND...: the key held down until COMMAND, which waits a while for what the key
# brings about, succeeds; then it is let go. A Windows program takes its window's key messages
# from a queue, late on a busy machine but none lost, so a push that has not shown yet is not
# sent again: it would count twice. A Mac program samples the keyboard: a release it did not
# see between two pushes of one key leaves the second unseen, so there the key is let go for a
# moment and pressed again, up to three times.
hold() {
  local key="$1" tries=1
  shift
  [ "$platform" == win32 ] || tries=3
  while [ $tries -gt 0 ]; do
    focus_program
    xdotool keydown "$key"
    if "$@"; then xdotool keyup "$key"; return 0; fi
    xdotool keyup "$key"
    tries=$((tries - 1))
    sleep 0.5
  done
  return 1
}

# press KEY NAME CHECK...: one push of the key, held until the screen shows what the checks ask.
press() {
  local key="$1" name="$2"
  shift 2
  if hold "$key" seen "$name" 30 "$@"; then echo "ok: $name"; return 0; fi
  not_seen "$name"
}

# gone PID SECONDS: the process ends within SECONDS.
gone() {
  local deadline=$((SECONDS + $2))
  while kill -0 "$1" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# A Windows program takes its keys from its window, which is given the focus; a Mac program
# samples the keyboard, whichever window has it.
focus_program() {
  if [ "$platform" == win32 ]; then
    local window
    window="$(xdotool search --name '^Stimora Window$' 2>/dev/null | head -n 1)"
    [ -n "$window" ] && xdotool windowfocus "$window" 2>/dev/null
  fi
  return 0
}
