#!/usr/bin/env bash
# examples_test.sh PROGRAM EXECUTABLE ROOT: one of the guide's programs end to end on the test's
# X screen, started with tools/run as the guide tells a user to start it: it draws what its code
# says, keys and the mouse sent from outside change what it draws, and it ends with status 0.
# The experiment of constant stimuli is also given the space bar and an answer in every trial, and
# its result file is checked, then read with the guide's own line of pandas; a second session is
# ended by Esc at a question.
set -u
program="$1"
executable="$2"
root="$3"
platform="$STIMORA_PLATFORM"
here="$(dirname "$0")"
source "$here/../support/script_test.sh"
source "$here/../support/program_on_screen.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work"
check() {
  case "$1" in
    active-row) python3 "$here/../demo/frame_check.py" "$@" ;;
    *) python3 "$here/example_check.py" "$@" ;;
  esac
}

# The folder the program starts in, where the Windows program writes its result file.
mkdir -p "$work/run"
(cd "$work/run" && exec "$root/tools/run" "$executable") >"$work/output.txt" 2>&1 &
pid=$!

# ended: the program ends, by itself or by Esc held until it has, with status 0.
ended() {
  if [ "${1:-}" == esc ]; then
    hold Escape gone $pid 30 || fail "Esc did not end $program"
  fi
  wait_exit $pid 60; status=$?
  expect_eq "$program ends with status 0" 0 "$status"
  [ $status -eq 0 ] || sed 's/^/  output: /' "$work/output.txt" >&2
}

# rows FILE: the number of trial lines in the result file.
rows() { tail -n +5 "$1" | grep -c . ; }

# answered FILE TRIAL SECONDS: the result file holds the line of the trial within SECONDS.
answered() {
  local deadline=$((SECONDS + $3))
  until [ "$(rows "$1")" -ge "$2" ]; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

case "$program" in
  square)
    shot_until initial 60 "square SHOT"
    ended esc
    ;;
  stimuli)
    park="900 600"
    shot_until initial 60 "stimuli SHOT $platform" "mover SHOT 100 560" "pointer SHOT 900 600 white" \
      "fps SHOT shown"
    press Right right "mover SHOT 110 560"
    press Down down "mover SHOT 110 570"
    park="700 520"
    shot_until pointer-moved 30 "pointer SHOT 700 520 white"
    xdotool mousedown 1
    shot_until button-held 30 "pointer SHOT 700 520 red"
    xdotool mouseup 1
    shot_until button-released 30 "pointer SHOT 700 520 white"
    press f fps-hidden "fps SHOT hidden" "stimuli SHOT $platform"
    ended esc
    ;;
  adjust)
    # The console's first row, Contrast, is the one the keys change; Shift+Left takes its second
    # step, 0.5, from 0.5 to 0: the patch becomes the grey around it.
    shot_until initial 60 "active-row SHOT 0" "contrast SHOT 40 90"
    press shift+Left contrast-0 "contrast SHOT 0 1"
    # Right takes the first step: 0.1.
    press Right contrast-0.1 "contrast SHOT 5 20"
    ended esc
    ;;
  detection)
    name="class Detection"
    head="$name
Gabor detection; Seen: 1 right arrow, 0 left arrow
Wavelength	16;	
TRIAL#	Contrast	Seen	Missed	"
    # The result file is made, with its first four lines, before the start screen shows.
    deadline=$((SECONDS + 60))
    until files=("$work/run/$name"_*.dat) && [ -e "${files[0]}" ] && [ "$(wc -l <"${files[0]}")" -ge 4 ]; do
      [ $SECONDS -lt $deadline ] && kill -0 $pid 2>/dev/null || break
      sleep 0.2
    done
    file="${files[0]}"
    expect_match "the result file's name" "^$name"'_[0-9]{8}_[0-9]{6}\.dat$' "$(basename "$file")"
    expect_eq "the result file's first lines, before the start screen" "$head" "$(tr -d '\r' <"$file" 2>/dev/null)"
    shot_until start 60 "start SHOT"
    hold space seen first-trial 30 "trial SHOT" || not_seen first-trial
    trials=6
    answers=()
    for trial in $(seq 1 $trials); do
      # The question takes no key pressed before it shows.
      shot_until "question-$trial" 60 "question SHOT" || break
      if [ $((trial % 2)) -eq 1 ]; then key=Right answers+=(1); else key=Left answers+=(0); fi
      hold $key answered "$file" "$trial" 60 || { fail "trial $trial took no answer"; break; }
    done
    ended

    # The file: the four first lines, then a line per trial in the order run, each cell followed by
    # a tab; every line ended as on Windows.
    expect_eq "every line ends in CR LF" "$(wc -l <"$file")" "$(grep -c $'\r$' "$file")"
    lines="$(tr -d '\r' <"$file")"
    expect_eq "the first lines" "$head" "$(head -n 4 <<<"$lines")"
    body="$(tail -n +5 <<<"$lines")"
    expect_eq "a line per trial" $trials "$(grep -c . <<<"$body")"
    expected_rows=""
    for trial in $(seq 1 $trials); do
      expected_rows+="$trial	(0.05|0.1|0.2)	${answers[$((trial - 1))]}	[0-9]+	"$'\n'
    done
    expect_match "each trial's line: its number, contrast, answer and missed refreshes" "^${expected_rows%$'\n'}\$" "$body"
    expect_eq "each contrast twice" "0.05 0.05 0.1 0.1 0.2 0.2" "$(cut -f 2 <<<"$body" | sort -g | tr '\n' ' ' | sed 's/ $//')"

    # The guide's line of pandas, run by Debian's Python, which has pandas: one row per trial, the
    # header's columns and nothing else, the values as the file holds them.
    reading="$(python3 "$root/tests/support/doc_blocks.py" part "$root/docs/guide.md" pandas)" \
      || fail "the guide has no part pandas"
    read_back="$(/usr/bin/python3 - "$file" <<EOF 2>&1
import sys
path = sys.argv[1]
$reading
print(len(trials))
print(list(trials.columns))
print(trials["Seen"].tolist())
print(sorted(trials["Contrast"].tolist()))
print(seen.index.tolist())
EOF
)"
    expect_eq "the guide's pandas reads the file" "$trials
['TRIAL#', 'Contrast', 'Seen', 'Missed']
[$(IFS=,; sed 's/,/, /g' <<<"${answers[*]}")]
[0.05, 0.05, 0.1, 0.1, 0.2, 0.2]
[0.05, 0.1, 0.2]" "$read_back"

    # A second session, ended by Esc at the second trial's question: the trial's error is shown
    # in the framework's box, the program ends with status 1 once it is answered, and the file
    # keeps its first lines and the one finished trial.
    mkdir -p "$work/run2"
    (cd "$work/run2" && exec "$root/tools/run" "$executable") >"$work/output2.txt" 2>&1 &
    pid=$!
    shot_until start-2 60 "start SHOT"
    hold space seen first-trial-2 30 "trial SHOT" || not_seen first-trial-2
    files=("$work/run2/$name"_*.dat)
    file="${files[0]}"
    shot_until "question-2-1" 60 "question SHOT"
    hold Right answered "$file" 1 60 || fail "the second session's trial 1 took no answer"
    shot_until "question-2-2" 60 "question SHOT"
    if box="$(hold Escape wait_for_window '^Stimora Notification$' 30)"; then
      answer_until_gone $pid "$box" Return 60
    else
      fail "Esc at the question showed no box"
    fi
    wait_exit $pid 60; status=$?
    expect_eq "a session ended by Esc ends with status 1" 1 "$status"
    expect_match "the file of a session ended by Esc: its first lines and the finished trial" \
      "^$head"$'\n'"1	(0.05|0.1|0.2)	1	[0-9]+	\$" "$(tr -d '\r' <"$file" 2>/dev/null)"
    ;;
  *)
    fail "no test for the program $program"
    ;;
esac

finish
