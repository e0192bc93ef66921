#!/usr/bin/env bash
# r717_props_cli.sh PROGRAM
#
# The real r717-props as a shell runs it: exit statuses 0, 1 and 2, what goes
# to standard output and what to standard error, the batch mode on standard
# input. Every run is bounded by a timeout, so a hang fails the test.
set -uo pipefail

program=$1
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  printf 'FAIL: %s\n' "$*"
  failures=$((failures + 1))
}

# run INPUT ARGS...: runs the program with INPUT on standard input; sets
# status, out (standard output) and err (standard error).
run() {
  local input=$1
  shift
  printf '%s' "$input" | timeout 20 "$program" "$@" >"$work/out" 2>"$work/err"
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

lines() { [ -z "$1" ] && echo 0 || printf '%s\n' "$1" | wc -l; }

expect_status() { # WHAT EXPECTED
  [ "$status" -eq "$2" ] || fail "$1: status $status, expected $2 (stderr: $err)"
}

# Help: one screen on standard output, status 0.
run "" --help
expect_status "--help" 0
[[ $out == Usage:\ r717-props* ]] || fail "--help does not start with the usage line"
[ "$(lines "$out")" -le 24 ] || fail "--help has $(lines "$out") lines, more than a screen"
[ -z "$err" ] || fail "--help writes to standard error: $err"

# One state: JSON on one line, or the table; nothing on standard error.
run "" --model classic p=8 x=1 --json
expect_status "classic p=8 x=1" 0
[[ $out == '{"model":"classic","phase":"vapour","p":8,'* ]] || fail "classic JSON: $out"
[ "$(lines "$out")" -eq 1 ] || fail "classic JSON is not one line"
[ -z "$err" ] || fail "classic state writes to standard error: $err"

run "" t=20 p=1 --model=classic
expect_status "classic table" 0
[[ $out == 'vapour (classic model)'* ]] || fail "classic table: $out"
[ "$(lines "$out")" -eq 14 ] || fail "the table has $(lines "$out") lines, not 14"

run "" p=8 t=20 --json
expect_status "default model p=8 t=20" 0
[[ $out == '{"model":"reference","phase":"vapour",'* ]] || fail "reference JSON: $out"

run "" t=-10 x=0.5 --json
expect_status "reference two-phase" 0
[[ $out == *'"phase":"two-phase"'* && $out == *'"x":0.5}' ]] || fail "two-phase JSON: $out"

# Bad invocations and refused states: one line on standard error, nothing on
# standard output, status 2.
bad_invocations=(
  "--verbose p=8 t=20"
  "p=8"
  "p=8 t=20 x=1"
  "p=8 p=9"
  "P=8 t=20"
  "p=abc t=20"
  "p=8bar t=20"
  "p=nan t=20"
  "p=8 t=-inf"
  "t=20 h=1500"
  "p=8 x=2"
  "--model"
  "--model ideal p=8 t=20"
  "--json --json p=8 t=20"
  "--model classic p=8 h=1500"
  "--model classic p=8 x=0.5"
  "--model classic p=10 t=20"
  "--model classic p=200 x=1"
  "p=8 t=5000"
  "p=-3 t=20"
)
for args in "${bad_invocations[@]}"; do
  # shellcheck disable=SC2086
  run "" $args
  expect_status "$args" 2
  [ -z "$out" ] || fail "$args: writes to standard output: $out"
  [ "$(lines "$err")" -eq 1 ] || fail "$args: standard error is not one line: $err"
  [[ $err == r717-props:\ * ]] || fail "$args: message without the program's name: $err"
done

# Batch mode: one line per non-blank input line, in order; a bad line gives
# an error line and status 1, the run goes on.
run $'p=8 x=1\n\nbogus=1 t=2\n  t=20   p=1\r\np=8 h=1500\nt=0 x=0' --model classic --json
expect_status "classic batch with bad lines" 1
[ "$(lines "$out")" -eq 5 ] || fail "classic batch gave $(lines "$out") lines, not 5: $out"
mapfile -t results <<<"$out"
[[ ${results[0]} == '{"model":"classic","phase":"vapour",'* ]] || fail "batch line 1: ${results[0]}"
[[ ${results[1]} == '{"error":"unknown name '* ]] || fail "batch line 2: ${results[1]}"
[[ ${results[2]} == '{"model":"classic","phase":"vapour","p":1,"t":20,'* ]] ||
  fail "batch line 3: ${results[2]}"
[[ ${results[3]} == '{"error":"p = 8 bar, h = 1500 kJ/kg: '* ]] || fail "batch line 4: ${results[3]}"
[[ ${results[4]} == '{"model":"classic","phase":"liquid",'* ]] || fail "batch line 5: ${results[4]}"
[ -z "$err" ] || fail "batch writes to standard error: $err"

run $'p=8 t=20\np=1 h=1500\nx=1 p=2\n' --json
expect_status "reference batch" 0
[ "$(lines "$out")" -eq 3 ] || fail "reference batch gave $(lines "$out") lines, not 3"

run $'p=8 x=1\nq=2 t=1\n' --model classic
expect_status "plain batch" 1
mapfile -t results <<<"$out"
[[ ${results[0]} == 'phase=vapour p=8 t='* ]] || fail "plain batch line 1: ${results[0]}"
[[ ${results[1]} == 'error: unknown name '* ]] || fail "plain batch line 2: ${results[1]}"

run "" --json
expect_status "empty standard input" 0
[ -z "$out" ] || fail "empty input gave output: $out"

# A cycle: one JSON object with the states and the figures, or the tables;
# a bad cycle gives one line on standard error and status 2.
cycle_inputs="t0=-10 tk=35 superheat=5 subcooling=3 eta=0.75 q0=100"
# shellcheck disable=SC2086
run "" cycle --json $cycle_inputs stages=2
expect_status "two-stage cycle" 0
[ "$(lines "$out")" -eq 1 ] || fail "cycle JSON is not one line"
[ -z "$err" ] || fail "cycle writes to standard error: $err"
if command -v python3 >/dev/null 2>&1; then
  printf '%s' "$out" | python3 -c '
import json, sys
cycle = json.load(sys.stdin)
assert cycle["model"] == "reference" and cycle["stages"] == 2, cycle
assert [s["number"] for s in cycle["states"]] == ["1", "2s", "2", "3", "4s", "4", "5", "6", "7", "8"]
keys = {"cop", "q0", "w", "mass_flow", "power", "qk", "suction_volume", "pressure_ratio",
        "discharge_t", "x4", "pm", "tm", "low_stage", "high_stage"}
assert keys <= cycle["figures"].keys(), cycle["figures"].keys()
' || fail "cycle JSON: $out"
else
  for key in model stages states number label figures cop q0 w mass_flow power qk \
    suction_volume pressure_ratio discharge_t x4 pm tm low_stage high_stage; do
    [[ $out == *"\"$key\":"* ]] || fail "cycle JSON has no $key: $out"
  done
fi

# shellcheck disable=SC2086
run "" cycle --model classic $cycle_inputs
expect_status "classic cycle table" 0
[[ $out == 'single-stage cycle (classic model)'* && $out == *$'\ncop '* ]] ||
  fail "cycle table: $out"

bad_cycles=(
  "cycle t0=-10 tk=35"
  "cycle $cycle_inputs eta=0.8"
  "cycle $cycle_inputs p=8"
  "cycle $cycle_inputs tm=0"
  "cycle t0=-10 tk=35 superheat=5 subcooling=3 eta=0 q0=100"
)
for args in "${bad_cycles[@]}"; do
  # shellcheck disable=SC2086
  run "" $args
  expect_status "$args" 2
  [ -z "$out" ] || fail "$args: writes to standard output: $out"
  [ "$(lines "$err")" -eq 1 ] || fail "$args: standard error is not one line: $err"
  [[ $err == r717-props:\ * ]] || fail "$args: message without the program's name: $err"
done

run "t0=-10" cycle
expect_status "cycle from standard input" 2

if [ "$failures" -ne 0 ]; then
  printf '%d failures\n' "$failures"
  exit 1
fi
echo "r717-props: all checks passed"
