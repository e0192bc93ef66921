#!/usr/bin/env bash
# Whole-process start-up of r717 beside a plain Qt window of the same kind
# (bench/plain_window.cpp): each program is started with
# R717_EXIT_AFTER_FIRST_FRAME=1, which ends it right after its first frame,
# and timed from before the start to after the end. The two run in turn,
# RUNS times each after one unrecorded warm-up run each; prints the median
# wall time of each, the ratio r717 / plain and the load average.
#
# usage: startup_compare.sh [-n RUNS] [-x] [R717 [PLAIN_WINDOW]]
#   -n RUNS  runs of each program (default 15)
#   -x       on a virtual X server of its own (Xvfb, Qt's xcb platform)
#            instead of Qt's offscreen platform
#   R717, PLAIN_WINDOW  the two programs (default: build/ui/r717 and
#            build/bench/plain_window of this checkout)
# Builds nothing. r717 runs with a fresh settings folder, so on its classic
# model.
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
runs=15
use_xvfb=0
while getopts "n:x" option; do
  case "$option" in
    n) runs="$OPTARG" ;;
    x) use_xvfb=1 ;;
    *) echo "usage: $0 [-n RUNS] [-x] [R717 [PLAIN_WINDOW]]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
r717="${1:-$repo/build/ui/r717}"
plain="${2:-$repo/build/bench/plain_window}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
  echo "RUNS must be a positive whole number, not '$runs'" >&2
  exit 2
fi
for program in "$r717" "$plain"; do
  if [[ ! -x "$program" ]]; then
    echo "no program at $program (build it first)" >&2
    exit 2
  fi
done

scratch="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

export R717_EXIT_AFTER_FIRST_FRAME=1
export XDG_CONFIG_HOME="$scratch/config"
if ((use_xvfb)); then
  display=$((200 + RANDOM % 100))
  Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    [[ -e "/tmp/.X11-unix/X$display" ]] && break
    sleep 0.1
  done
  if [[ ! -e "/tmp/.X11-unix/X$display" ]]; then
    echo "Xvfb :$display did not start:" >&2
    cat "$scratch/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
else
  export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
fi

# Wall time of one run in microseconds; a run that fails or does not end
# within 30 s stops the measurement.
time_one() {
  local start end
  start=$(date +%s%N)
  if ! timeout 30 "$1" >/dev/null 2>"$scratch/stderr"; then
    echo "$1 failed or did not end at its first frame:" >&2
    cat "$scratch/stderr" >&2
    exit 1
  fi
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

# Median of the numbers on standard input.
median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

time_one "$r717" >/dev/null
time_one "$plain" >/dev/null
for _ in $(seq "$runs"); do
  time_one "$r717" >>"$scratch/r717"
  time_one "$plain" >>"$scratch/plain"
done

r717_median=$(median <"$scratch/r717")
plain_median=$(median <"$scratch/plain")
read -r load1 load5 load15 _ </proc/loadavg
awk -v r="$r717_median" -v p="$plain_median" -v n="$runs" -v qpa="$QT_QPA_PLATFORM" \
  -v load="$load1 $load5 $load15" 'BEGIN {
    printf "platform %s, %d runs each, median wall time from start to first frame\n", qpa, n
    printf "r717          %8.1f ms\n", r / 1000
    printf "plain window  %8.1f ms\n", p / 1000
    printf "ratio         %8.2f\n", r / p
    printf "load average  %s\n", load
  }'
