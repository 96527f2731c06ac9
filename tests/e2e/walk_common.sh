#!/usr/bin/env bash
# What the real-window walks share: the X server, the generated scan, the program started
# with a home of its own, and the helpers that drive its windows as a person does. Sourced by
# a walk run with: <tolvex binary> <scanfixture binary> <output folder> [more]
set -euo pipefail
tolvex=$1
fixture=$2
out=$3
if [ "${TOLVEX_E2E_INNER:-}" != 1 ]; then
  exec env TOLVEX_E2E_INNER=1 xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$@"
fi

rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
home=$work/home
mkdir -p "$home"
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
walk_pid=$$
trap 'exit 1' TERM
# Ends the whole walk, also from inside a $(...) such as $(window ...), whose own exit would end
# only that subshell and leave the walk going on with the message as a window id.
fail() {
  echo "walk failed: $*" >&2
  import -window root "$out/failure.png" 2>/dev/null || true
  echo "0 passed, 1 failed" >&2
  [ "$BASH_SUBSHELL" -gt 0 ] && kill -TERM "$walk_pid"
  exit 1
}

"$fixture" write "$work/scan"
read -r img_w img_h centre_x edge_x segment_x object_height edge_distance < <("$fixture" layout)

# On a loaded machine the X server may still be starting when xvfb-run hands over.
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=xcb "$tolvex" >"$out/tolvex.log" 2>&1 &
pid=$!

# The id of the visible window whose title matches, once it is mapped.
# xdotool gives up at once when a window it looks at closes under it (a dialog just answered),
# so it is asked again until the deadline.
window() {
  local id= deadline=$((SECONDS + 30))
  while :; do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1) || true
    [ -n "$id" ] && break
    [ "$SECONDS" -lt "$deadline" ] || fail "no window titled $1"
    sleep 0.1
  done
  echo "$id"
}
gone() {
  timeout 30 bash -c "while xdotool search --onlyvisible --name '$1' >/dev/null 2>&1; do sleep 0.1; done" ||
    fail "window $1 did not close"
}
# Pixels above the content: the menu bar of our windows. $2 is the content height.
content_top() {
  local height
  height=$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p')
  echo $((height - $2))
}
# click <window> <content height> <x> <y>: a click at content coordinates.
click() {
  local top
  top=$(content_top "$1" "$2")
  xdotool mousemove --window "$1" "$3" $(($4 + top))
  sleep 0.15
  xdotool click 1
  sleep 0.3
}
# drag <window> <content height> <x1> <y1> <x2> <y2>
drag() {
  local top
  top=$(content_top "$1" "$2")
  xdotool mousemove --window "$1" "$3" $(($4 + top))
  sleep 0.1
  xdotool mousedown 1
  xdotool mousemove --window "$1" $((($3 + $5) / 2)) $((($4 + $6) / 2 + top))
  sleep 0.1
  xdotool mousemove --window "$1" "$5" $(($6 + top))
  sleep 0.1
  xdotool mouseup 1
  sleep 0.3
}
type_into() { # <window> <content height> <x> <y> <text>: replaces a field's text
  click "$1" "$2" "$3" "$4"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "$5"
  sleep 0.2
}
shot() {
  sleep 0.4
  import -window "$1" "$out/$2.png" || fail "no screenshot of $2"
}
# crop_shot <window> <content height> <x> <y> <width> <height> <name>: a screenshot of one
# rectangle of the content, such as a field or the canvas.
crop_shot() {
  local top
  top=$(content_top "$1" "$2")
  shot "$1" "$7"
  convert "$out/$7.png" -crop "$5x$6+$3+$(($4 + top))" +repage "$out/$7.png" ||
    fail "no crop of $7"
}
# pixels_differing <name> <name> [fuzz]: how many pixels of two screenshots differ by more than
# the fuzz (0 by default).
pixels_differing() {
  local count
  count=$(compare -fuzz "${3:-0}" -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1) || true
  [[ "$count" =~ ^[0-9]+$ ]] || fail "screenshots $1 and $2 cannot be compared: $count"
  echo "$count"
}
# The program must end, with status 0. $1: what ended it.
program_ends() {
  timeout 60 bash -c "while kill -0 $pid 2>/dev/null; do sleep 0.1; done" ||
    fail "$1 did not end the program"
  wait "$pid" || fail "the program ended with an error (status $?)"
  pid=
}
# A path typed into the file dialog that has just opened, then Return.
answer_dialog() {
  local id
  id=$(window "$1")
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  sleep 0.4
  shot "$id" "$3"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 10 "$2"
  sleep 0.3
  xdotool key Return
  # On a loaded machine the name's completion list can open late and take the Return: the
  # dialog still stands, and a person presses Return again.
  local tries
  for tries in 1 2 3; do
    timeout 5 bash -c "while xdotool search --onlyvisible --name '$1' >/dev/null 2>&1; do sleep 0.1; done" &&
      return 0
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key Return
  done
  gone "$1"
}
# In the area-selection window <id>: the whole canvas dragged from corner to corner, Select.
select_whole_area() {
  drag "$1" 527 22 33 419 430
  click "$1" 527 500 377 # Select
}
# Then a zoom into the line at the picture's middle row, and a click on the line's colour at the
# zoom's centre. $2: the line's x in the picture.
pick_line_colour() {
  local canvas_x
  canvas_x=$(awk -v x="$2" -v w="$img_w" 'BEGIN { printf "%d", x * 400 / w + 0.5 }')
  click "$1" 527 $((20 + canvas_x)) $((31 + 200))
  click "$1" 527 220 231
}
# The area selection of one kind: the area, the line's colour, Done. $1: the line's x in the
# picture; $2: screenshot name.
area_selection() {
  local id
  id=$(window '^Area Selection$')
  sleep 1 # the previews load
  select_whole_area "$id"
  pick_line_colour "$id" "$1"
  shot "$id" "$2"
  click "$id" 527 500 408 # Done
  gone '^Area Selection$'
}

# Steps 1 to 5 of the main window on a scan, the area selected on each picture, in three parts
# so a walk can act between them. $1: the scan's folder, the generated scan by default.
steps_one_to_five() {
  lengths_and_centre_image "${1:-$work/scan}"
  set_height
  edge_segments_output "${1:-$work/scan}"
}
# The calibration pictures' file ending: a walk on JPEG photographs sets it to jpg.
picture_ending=png
# The lengths typed, then 1. Centre Image. Steps 1 to 5 sit at these content positions; the
# fields beside them take typed lengths.
lengths_and_centre_image() {
  main=$(window '^Tolvex$')
  shot "$main" main-window
  type_into "$main" 600 303 350 "$object_height"
  type_into "$main" 600 303 381 "$edge_distance"

  click "$main" 600 105 320 # 1. Centre Image
  answer_dialog '^Select the centre image$' "$1/centre.$picture_ending" open-dialog
  area_selection "$centre_x" area-selection-centre
}
# 2. Set Height, its preview window closed with OK.
set_height() {
  main=$(window '^Tolvex$')
  click "$main" 600 105 351 # 2. Set Height
  preview=$(window "^Previewing centre.$picture_ending\$")
  shot "$preview" preview
  click "$preview" 569 347 525 # OK
  gone "^Previewing centre.$picture_ending\$"
}
# 3. Edge Image (edge.png, or $3), 4. Segment Images (the folder segments/, or $2) and 5. Output
# Location.
edge_segments_output() {
  main=$(window '^Tolvex$')
  click "$main" 600 105 382 # 3. Edge Image
  answer_dialog '^Select the edge image$' "${3:-$1/edge.png}" edge-dialog
  area_selection "$edge_x" area-selection-edge

  main=$(window '^Tolvex$')
  click "$main" 600 105 413 # 4. Segment Images
  answer_dialog '^Select the folder of segment images$' "${2:-$1/segments}" folder-dialog
  area_selection "$segment_x" area-selection-segments

  main=$(window '^Tolvex$')
  click "$main" 600 105 444 # 5. Output Location
  answer_dialog '^Save the model as$' "$work/scanned object.obj" save-dialog
}

# The text of the message box $1, copied out of it as a person would: a click on its text,
# Ctrl+A, Ctrl+C. Needs $clipboard, a program that prints the clipboard's text.
message_text() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  sleep 0.3
  xdotool mousemove --window "$1" 60 25 click 1
  sleep 0.2
  xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.3
  QT_QPA_PLATFORM=xcb "$clipboard" 2>/dev/null
}

# Segments typed, then 4. Segment Images on a folder, its area selected.
# <count> <folder> <screenshot suffix>
choose_segments() {
  main=$(window '^Tolvex$')
  type_into "$main" 600 258 52 "$1" # Segments
  click "$main" 600 105 413         # 4. Segment Images
  answer_dialog '^Select the folder of segment images$' "$2" "folder-dialog-$3"
  area_selection "$segment_x" "area-selection-$3"
}

# A capture as a script leaves it, written and its layout read: step_num1.png .. step_num36.png
# (one every 10 degrees) with centre.png and edge.png, all in $folder.
numbered_capture() {
  "$fixture" write-numbered "$work/capture"
  read -r img_w img_h centre_x edge_x segment_x object_height edge_distance < <(
    "$fixture" layout numbered)
  folder=$work/capture/segments
}
# Steps 1 to 5 on the numbered capture, the calibration pictures chosen from its folder and
# Segments typed as 36.
numbered_steps_one_to_five() {
  lengths_and_centre_image "$folder"
  set_height
  main=$(window '^Tolvex$')
  type_into "$main" 600 258 52 36 # Segments: one photograph every 10 degrees
  edge_segments_output "$folder" "$folder"
}

# Messages, found, read and closed as a person would.
our_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort; }
# The message a step shows: $1 what shows it, $2 how long it may take in seconds, then the
# command that shows it (a click, a dialog answered). Its window id is left in $message.
message_from() {
  local what=$1 deadline before
  before=$(our_windows)
  "${@:3}"
  deadline=$((SECONDS + $2))
  until message=$(comm -13 <(echo "$before") <(our_windows) | tail -n 1) &&
    [ -n "$message" ] && [ "$(xdotool getwindowname "$message" 2>/dev/null)" = Tolvex ]; do
    ((SECONDS < deadline)) || fail "$what showed no message"
    sleep 0.2
  done
}
# Start, then the message it shows: its window id in $message, once it is up. $1: what is being
# started; $2: how long it may take, in seconds.
start_until_message() {
  main=$(window '^Tolvex$')
  message_from "$1" "${2:-60}" click "$main" 600 187 475 # 6. Start
}
close_message() { # <window id> <what showed it>
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key Return
  timeout 30 bash -c "while xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -qx $1; do
    sleep 0.1; done" || fail "Return did not close the message of $2"
}
# The message's text must be $2 (read by copying it, which needs $clipboard); then Return closes
# it. $1: what showed it.
message_says() {
  local text
  text=$(message_text "$message")
  [ "$text" = "$2" ] || fail "$1 said: $text"
  close_message "$message" "$1"
}
