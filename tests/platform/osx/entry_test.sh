#!/usr/bin/env bash
# main end to end: the probe's stimora_main throws each kind of failure; the entry prints the
# text on standard output, shows it in a caution alert (on standard error from the stand-in)
# and exits with status 1: it ended by an error. A normal end exits with status 0. Then the bundle: a program inside Name.app has its folders there.
set -u
probe="$1"
source "$(dirname "$0")/../../support/script_test.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
mkdir -p "$HOME/Documents"

run() {  # mode -> out, alert, status
  "$probe" "$1" >"$work/out" 2>"$work/err"
  status=$?
  out="$(cat "$work/out")"
  alert="$(sed -n 's/^StandardAlert: (caution) //p' "$work/err")"
}

run value
text="5Probe [PROBE ERROR] thrown by value"
expect_eq "value: printed" "$text" "$out"
expect_eq "value: alerted" "$text" "$alert"
expect_eq "value: status" 1 "$status"

run pointer
expect_eq "pointer: printed as by value" "$text" "$out"
expect_eq "pointer: alerted as by value" "$text" "$alert"
expect_eq "pointer: status" 1 "$status"

run text
expect_eq "text: printed" "plain text" "$out"
expect_eq "text: alerted" "plain text" "$alert"
expect_eq "text: status" 1 "$status"

# Anything else is caught too, after the stack has unwound (the canvas closed), and named.
for mode in canvas interval number; do
  case $mode in
    canvas) type="Stimora::Canvas::Error" ;;
    interval) type="Stimora::Interval::TYPES" ;;
    number) type="int" ;;
  esac
  run $mode
  expect_eq "$mode: alerted" "An exception of type $type ended the program." "$alert"
  expect_eq "$mode: printed" "An exception of type $type ended the program." "$(grep -v '^unwound$' <<<"$out")"
  expect_eq "$mode: status" 1 "$status"
done
run canvas
expect_eq "canvas: unwound before it was printed" "unwound" "$(head -n 1 <<<"$out")"

run std
expect_eq "std: named, with its text" "An exception of type std::runtime_error ended the program: standard failure" "$alert"

run long
expect_eq "long: printed whole" 300 "$(printf '%s' "$out" | sed 's/.*\] //' | tr -d '\n' | wc -c)"
expect_eq "long: alert cut to 254" 254 "$(printf '%s' "$alert" | tr -d '\n' | wc -c)"

run nothing
expect_eq "normal end: status" 0 "$status"
expect_eq "normal end: no alert" "" "$alert"
expect_eq "normal end: documents folder made" yes "$([ -d "$HOME/Documents/Stimora" ] && echo yes)"

mkdir -p "$work/Probe.app/Contents/MacOS"
cp "$probe" "$work/Probe.app/Contents/MacOS/probe"
paths="$("$work/Probe.app/Contents/MacOS/probe" paths)"
expect_eq "bundle: %APP%" "%APP%=$work/Probe.app/../" "$(grep '^%APP%=' <<<"$paths")"
expect_eq "bundle: %RESOURCES%" "%RESOURCES%=$work/Probe.app/Contents/Resources/" "$(grep '^%RESOURCES%=' <<<"$paths")"

finish
