#!/usr/bin/env bash
# main_window_e2e.sh PROGRAM EXPECTED_TEXTS OUT_DIR
#
# The real program on a virtual X server of its own, driven as a user drives
# it: keys through the tab order of the fields (Edit1, Edit2, Edit3 ...), mouse
# clicks on the menu bar, Return on the boxes. Field texts are read back by
# select-all and copy into the clipboard; colours and emptied outputs from
# screenshots of the window. The expected texts come from EXPECTED_TEXTS, which
# asks the property model. The screenshot is left in OUT_DIR. Every wait is
# bounded. Exit status: 0 passed, 1 failed, 77 skipped (no virtual X server).
set -uo pipefail

program=$1 expected_texts=$2 out=$3
locale=ru_RU.UTF-8 # a decimal comma
title='R717 Аммиак'
skip=77
panel1_width=329
say() { printf '%s\n' "$*"; }
fail() {
  say "FAIL: $*"
  [ -n "${work:-}" ] && [ -s "$work/app.log" ] && { say "program output:"; cat "$work/app.log"; }
  [ -n "${work:-}" ] && [ -s "$work/xvfb.log" ] && { say "X server output:"; cat "$work/xvfb.log"; }
  exit 1
}

for tool in Xvfb xdpyinfo xdotool xclip xprop import convert compare identify; do
  if ! command -v "$tool" >/dev/null; then
    say "SKIP: $tool is not installed (scripts/setup.sh installs it)"
    exit $skip
  fi
done

work=$(mktemp -d)
xvfb="" app="" app_pid="" main=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# wait_until SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds;
# fails at the deadline.
wait_until() {
  local tries=$(($1 * 10)) try
  shift
  for ((try = 0; try < tries; try++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# A display of its own: a number well above those that desktops (:0) and
# xvfb-run (:99 upwards) take, without a lock file, whose server is ours and
# answers before it is used; a number that fails is left for the next.
answers() { xdpyinfo -display "$1" >/dev/null 2>&1; }
xvfb_settled() { answers "$1" || ! kill -0 "$xvfb" 2>/dev/null; }
start_xvfb() {
  local n
  for ((n = 140; n < 200; n++)); do
    [ -e "/tmp/.X$n-lock" ] && continue
    # -noreset: the server would otherwise reset, and refuse connections for
    # a moment, each time its last client (the probe below) disconnects.
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset 2>"$work/xvfb.log" &
    xvfb=$!
    if wait_until 10 xvfb_settled ":$n" && kill -0 "$xvfb" 2>/dev/null && answers ":$n"; then
      export DISPLAY=":$n"
      return 0
    fi
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    xvfb=""
  done
  return 1
}
if ! start_xvfb; then
  say "SKIP: the virtual X server did not start:"
  cat "$work/xvfb.log"
  exit $skip
fi
say "virtual X server on $DISPLAY"

declare -A want
while IFS='=' read -r key value; do
  want[$key]=$value
done < <(env LC_ALL=$locale LANG=$locale "$expected_texts")
[ -n "${want[Edit13]:-}" ] || fail "$expected_texts gave no expected texts"

# The program, its peak memory measured when /usr/bin/time is there.
mkdir -m 700 "$work/runtime"
launcher=()
[ -x /usr/bin/time ] && launcher=(/usr/bin/time -f '%M' -o "$work/max_rss_kib")
env LC_ALL=$locale LANG=$locale QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
  XDG_CONFIG_HOME="$work/config" \
  "${launcher[@]}" "$program" >"$work/app.log" 2>&1 &
app=$!

# Visible windows captioned with the title whose first window type is $1:
# NORMAL for the main window, DIALOG for the boxes. MENU stands for the
# menu's popup: any other titled window (Qt marks it DROPDOWN_MENU when it
# first opens, NORMAL when it opens again).
windows_of_type() {
  local w
  for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    xprop -id "$w" _NET_WM_NAME _NET_WM_WINDOW_TYPE >"$work/props" 2>/dev/null || continue
    grep -qxF "_NET_WM_NAME(UTF8_STRING) = \"$title\"" "$work/props" || continue
    if [ "$1" = MENU ]; then
      [ "$w" != "$main" ] && ! grep -q _NET_WM_WINDOW_TYPE_DIALOG "$work/props" && say "$w"
    elif grep -q "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_$1\b" "$work/props"; then
      say "$w"
    fi
  done
}
window_shown() { [ -n "$(windows_of_type "$1")" ]; }
window_gone() { [ -z "$(windows_of_type "$1")" ]; }

main_shown_or_gone() { window_shown NORMAL || ! kill -0 "$app" 2>/dev/null; }
wait_until 30 main_shown_or_gone && window_shown NORMAL || fail "the main window did not appear"
main=$(windows_of_type NORMAL | head -n 1)
app_pid=$(xprop -id "$main" _NET_WM_PID | tr -dc 0-9)
eval "$(xdotool getwindowgeometry --shell "$main")"
W=$WIDTH H=$HEIGHT
say "main window $main: ${W}x${H}, process $app_pid"

# There is no window manager: the keyboard focus is given to the main window
# by hand, at the start and after every box.
focus_main() { xdotool windowfocus --sync "$main" || fail "cannot focus the main window"; }

# The fields in tab order; at start Edit1 has the focus.
tab_order=(1 2 3 4 5 6 14 15 16 17 7 8 9 10 11 12 13)
at=0
go_to() {
  local i target=-1 keys=()
  for i in "${!tab_order[@]}"; do [ "${tab_order[$i]}" = "$1" ] && target=$i; done
  ((target >= 0)) || fail "Edit$1 is not in the tab order"
  while ((at < target)); do keys+=(Tab) && ((at++)); done
  while ((at > target)); do keys+=(shift+Tab) && ((at--)); done
  [ ${#keys[@]} -eq 0 ] || xdotool key --delay 20 "${keys[@]}"
}

# Reading the focused field: a sentinel is put on the clipboard first, so a
# text that arrives is the one copied now; an empty field copies nothing.
sentinel="e2e-sentinel-$$"
set_sentinel() { printf '%s' "$sentinel" | xclip -i -selection clipboard >/dev/null 2>&1; }
clipboard_changed() { [ "$(xclip -o -selection clipboard 2>/dev/null)" != "$sentinel" ]; }
copy_focused() {
  set_sentinel
  xdotool key ctrl+a ctrl+c
  wait_until 5 clipboard_changed || return 1
  xclip -o -selection clipboard
}
expect_field() {
  go_to "$1"
  local got
  got=$(copy_focused) || fail "Edit$1 gave nothing to copy, expected \"$2\""
  [ "$got" = "$2" ] || fail "Edit$1 shows \"$got\", expected \"$2\""
  say "ok: Edit$1 = $got"
}

# Empties the field and types the keys (the key filter would refuse a minus
# sign while the old text holds one, selected or not); waits until the field
# holds them ("." typed becomes the locale's comma).
enter() {
  go_to "$1"
  xdotool key ctrl+a BackSpace
  xdotool type --delay 30 -- "$2"
  expect_field "$1" "${2//./,}"
}

shot() { import -window "$main" "$work/shot.png" || fail "no screenshot of the main window"; }
# count_pixels IMAGE GEOMETRY FX: pixels of the region for which FX holds.
count_pixels() {
  convert "$1" -crop "$2" +repage -fx "$3" -format '%[fx:round(mean*w*h)]' info:
}
# Bounding box of the pure red pixels of Panel1 as "width height left top",
# or "none". A red field is filled with RGB 255, 0, 0.
red_box() {
  local region="${panel1_width}x${H}+0+0"
  if [ "$(count_pixels "$work/shot.png" "$region" 'r==1 && g==0 && b==0')" = 0 ]; then
    say none
    return
  fi
  convert "$work/shot.png" -crop "$region" +repage -fill black +opaque 'rgb(255,0,0)' \
    -format '%@' info: | tr 'x+' '  '
}
# Blue text pixels in the output column (x 240..312) of group $1: the
# saturation group lies above y = 400 of the window, the vapour group below.
blue_outputs() {
  local region="73x400+240+0"
  [ "$1" = 2 ] && region="73x$((H - 400))+240+400"
  count_pixels "$work/shot.png" "$region" 'b>0.6 && r<0.35 && g<0.35'
}
expect_outputs() { # group filled|empty
  shot
  local n
  n=$(blue_outputs "$1")
  if [ "$2" = empty ]; then
    [ "$n" = 0 ] || fail "the outputs of group $1 are not empty ($n blue pixels)"
  else
    [ "$n" -gt 0 ] || fail "the outputs of group $1 are empty"
  fi
  say "ok: outputs of group $1 $2"
}
# expect_red ROW_OFFSET: exactly one field is red, the one whose design row
# lies ROW_OFFSET pixels below Edit1's; "none": no field is red.
edit1_top=""
expect_red() {
  shot
  local box
  box=$(red_box)
  if [ "$1" = none ]; then
    [ "$box" = none ] || fail "a field is red: $box"
    say "ok: no field is red"
    return
  fi
  [ "$box" != none ] || fail "no field is red"
  read -r w h left top <<<"$box"
  ((left >= 240 && left + w <= 313 && w >= 60 && h >= 12 && h <= 21)) ||
    fail "the red area ${w}x${h} at ($left, $top) is not one input field"
  [ -n "$edit1_top" ] || edit1_top=$((top - $1))
  ((top == edit1_top + $1)) || fail "the red field is at y = $top, expected $((edit1_top + $1))"
  say "ok: the field at row offset $1 is red"
}

focus_main
say "--- saturation state: 20 degC typed into Edit2"
enter 2 20
expect_field 1 "${want[Edit1]}"
for f in 3 4 5 6 14 15 16 17; do expect_field $f "${want[Edit$f]}"; done
expect_outputs 1 filled
expect_red none

say "--- saturation pressure out of range, then 100 bar"
enter 1 200
expect_red 0
expect_outputs 1 empty
enter 1 100
expect_field 2 "${want[Edit2@100bar]}"
expect_red 30 # 125 degC written into Edit2 lies above 124.95
expect_outputs 1 filled
enter 2 20
expect_red none

say "--- vapour state: 1 bar, 20 degC"
enter 7 1
enter 8 20
for f in 9 10 11 12 13; do expect_field $f "${want[Edit$f]}"; done
expect_outputs 2 filled

say "--- vapour entries out of range"
enter 7 9 # above the saturation pressure at 20 degC
expect_red 352
expect_outputs 2 empty
enter 7 1
expect_red none
expect_outputs 2 filled
enter 8 -50 # below the saturation temperature at 1 bar
expect_red 382
expect_outputs 2 empty

say "--- a lone minus in Edit8, then a change of Edit7: the error box"
enter 8 -
expect_red none
go_to 7
xdotool key End
xdotool type 5
wait_until 10 window_shown DIALOG || fail "no error box appeared"
box=$(windows_of_type DIALOG | head -n 1)
import -window "$box" "$work/box.png"
icon=$(count_pixels "$work/box.png" "100%" 'r>0.7 && g<0.35 && b<0.35')
((icon > 50)) || fail "the error box shows no error icon"
say "ok: error box \"$title\" with its icon"
xdotool key Return
wait_until 10 window_gone DIALOG || fail "Return did not dismiss the error box"
focus_main
expect_field 7 15
expect_red none # Edit7 keeps its colour

say "--- back to 1 bar, 20 degC"
enter 8 50
enter 7 1
enter 8 20
expect_field 9 "${want[Edit9]}"

say "--- Файл > Экспорт изображения"
open_file_menu() {
  xdotool mousemove --window "$main" 200 300 sleep 0.2 mousemove --window "$main" 20 8 click 1
  wait_until 10 window_shown MENU || fail "the Файл menu did not open"
}
set_sentinel
open_file_menu
xdotool key Down Return
wait_until 10 window_shown DIALOG || fail "no message after the export"
box=$(windows_of_type DIALOG | head -n 1)
import -window "$box" "$work/box.png"
icon=$(count_pixels "$work/box.png" "100%" 'r>0.7 && g<0.35 && b<0.35')
[ "$icon" = 0 ] || fail "the export message shows an icon"
has_png() { xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx image/png; }
wait_until 10 has_png || fail "the clipboard holds no image"
xclip -o -selection clipboard -t image/png >"$work/clip.png" || fail "cannot read the clipboard image"
xdotool key Return
wait_until 10 window_gone DIALOG || fail "Return did not dismiss the export message"
focus_main
read -r cw ch < <(identify -format '%w %h\n' "$work/clip.png")
menu=$((H - 30 - ch))
say "clipboard image ${cw}x${ch}; window ${W}x${H}; menu bar $menu px"
((cw == W - panel1_width)) || fail "image width $cw, the chart is $((W - panel1_width)) wide"
((menu >= 10 && menu <= 60)) || fail "image height $ch leaves $menu px for the menu bar"
# The red field's interior starts 1-3 px (its frame) below Edit1's design top.
((edit1_top - menu - 38 >= 0 && edit1_top - menu - 38 <= 3)) ||
  fail "Edit1 is at y = $edit1_top, the chart's height implies $((menu + 38))"
# The image is what the chart shows in the window, except for the "Ln" check
# box (a child control at (24, 16), 49 x 17), which the export leaves out.
same_as_window() {
  shot
  convert "$work/shot.png" -crop "${cw}x${ch}+${panel1_width}+${menu}" +repage "$work/chart.png"
  local differ
  differ=$(compare -metric AE "$work/chart.png" "$work/clip.png" null: 2>&1)
  [ "$differ" = 0 ] && return 0
  read -r w h left top < <(convert "$work/chart.png" "$work/clip.png" -compose difference \
    -composite -threshold 0 -format '%@\n' info: | tr 'x+' '  ')
  ((left >= 24 && top >= 16 && left + w <= 73 && top + h <= 33))
}
wait_until 5 same_as_window || fail "the clipboard image differs from the chart on the screen"
say "ok: the clipboard image is the chart's client area"

import -window "$main" "$out/r717-e2e.png" || fail "cannot save the screenshot"
say "screenshot: $out/r717-e2e.png"

say "--- Справка > По данным..., About..."
# The information windows are made after the main window's first frame. Left
# from Файл wraps round to Справка, the last menu, with its first item active;
# Down passes over the separator to the second. Each window closes on Escape.
captioned_shown() {
  local w
  for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    xprop -id "$w" _NET_WM_NAME 2>/dev/null | grep -qxF "_NET_WM_NAME(UTF8_STRING) = \"$1\"" &&
      return 0
  done
  return 1
}
captioned_gone() { ! captioned_shown "$1"; }
show_information_window() {
  local caption=$1
  shift
  open_file_menu
  xdotool key Left "$@" Return
  wait_until 10 captioned_shown "$caption" || fail "Справка did not show \"$caption\""
  xdotool key Escape
  wait_until 10 captioned_gone "$caption" || fail "Escape did not close \"$caption\""
  focus_main
  say "ok: \"$caption\" shown and closed"
}
show_information_window 'По данным...'
show_information_window 'About...' Down

say "--- Файл > Закрыть"
open_file_menu
# Экспорт изображения, Сохранить изображение..., Печать..., Копировать значения, then
# Закрыть: keys pass over the separator.
xdotool key Down Down Down Down Down Return
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_until 15 program_ended || fail "the program did not end after Закрыть"
wait "$app"
status=$?
app="" app_pid=""
((status == 0)) || fail "the program ended with status $status"
[ -s "$work/max_rss_kib" ] && say "peak memory (max RSS) of r717: $(cat "$work/max_rss_kib") KiB"
say "e2e passed"
