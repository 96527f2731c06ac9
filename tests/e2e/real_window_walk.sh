#!/usr/bin/env bash
# A person's walk through Tolvex in a real X server: the built program is driven only through
# key presses, mouse clicks at control positions and paths typed into the file dialogs, through
# the six steps on a generated scan (with a message closed by Escape just before Start, which
# must not cancel the run), then a second Start quit at once with Ctrl+Q. The written model, the
# earlier model left whole by the quit run, the exit status and the preferences file are
# checked, and a screenshot of each window passed through is kept in the output folder.
# Usage: real_window_walk.sh <tolvex binary> <scanfixture binary> <output folder>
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
fail() {
  echo "walk failed: $*"
  import -window root "$out/failure.png" 2>/dev/null || true
  echo "0 passed, 1 failed"
  exit 1
}

"$fixture" write "$work/scan"
read -r img_w img_h centre_x edge_x segment_x object_height edge_distance < <("$fixture" layout)

HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=xcb "$tolvex" >"$out/tolvex.log" 2>&1 &
pid=$!

# The id of the visible window whose title matches, once it is mapped.
window() {
  local id
  id=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | tail -n 1) ||
    fail "no window titled $1"
  [ -n "$id" ] || fail "no window titled $1"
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
# A path typed into the file dialog that has just opened, then Return.
answer_dialog() {
  local id
  id=$(window "$1")
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  sleep 0.4
  shot "$id" "$3"
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 10 "$2"
  xdotool key Return
  gone "$1"
}
# The area selection of one kind: drag the area, Select, zoom on the line, click the line's
# colour, Done. $1: the line's x in the picture; $2: screenshot name.
area_selection() {
  local id canvas_x
  id=$(window '^Area Selection$')
  sleep 1 # the previews load
  drag "$id" 527 22 33 419 430 # the whole canvas, from corner to corner
  click "$id" 527 500 377        # Select
  canvas_x=$(awk -v x="$1" -v w="$img_w" 'BEGIN { printf "%d", x * 400 / w + 0.5 }')
  click "$id" 527 $((20 + canvas_x)) $((31 + 200)) # zoom into the line
  click "$id" 527 220 231                          # the laser colour, at the zoom's centre
  shot "$id" "$2"
  click "$id" 527 500 408 # Done
  gone '^Area Selection$'
}

main=$(window '^Tolvex$')
shot "$main" main-window
# Steps 1 to 5 sit at these content positions; the fields beside them take typed lengths.
type_into "$main" 600 303 350 "$object_height"
type_into "$main" 600 303 381 "$edge_distance"

click "$main" 600 105 320 # 1. Centre Image
answer_dialog '^Select the centre image$' "$work/scan/centre.png" open-dialog
area_selection "$centre_x" area-selection-centre

main=$(window '^Tolvex$')
click "$main" 600 105 351 # 2. Set Height
preview=$(window '^Previewing centre.png$')
shot "$preview" preview
click "$preview" 569 347 525 # OK
gone '^Previewing centre.png$'

main=$(window '^Tolvex$')
click "$main" 600 105 382 # 3. Edge Image
answer_dialog '^Select the edge image$' "$work/scan/edge.png" edge-dialog
area_selection "$edge_x" area-selection-edge

main=$(window '^Tolvex$')
click "$main" 600 105 413 # 4. Segment Images
answer_dialog '^Select the folder of segment images$' "$work/scan/segments" folder-dialog
area_selection "$segment_x" area-selection-segments

main=$(window '^Tolvex$')
click "$main" 600 105 444 # 5. Output Location
answer_dialog '^Save the model as$' "$work/scanned object.obj" save-dialog

main=$(window '^Tolvex$')
# The "?" beside Segments, its message closed with Escape: that Escape cancels nothing later.
visible_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
click "$main" 600 41 53
timeout 30 bash -c "until [ \$(xdotool search --onlyvisible --name '^Tolvex$' 2>/dev/null | wc -l) -ge 2 ]; do sleep 0.1; done" ||
  fail "no message from the ? beside Segments"
sleep 0.4
xdotool key --clearmodifiers Escape
timeout 30 bash -c "until [ \$(xdotool search --onlyvisible --name '^Tolvex$' 2>/dev/null | wc -l) -le 1 ]; do sleep 0.1; done" ||
  fail "Escape did not close the message"
[ "$(visible_named '^Tolvex$')" = 1 ] || fail "the main window is not alone"

click "$main" 600 187 475 # 6. Start
model=$work/scanned\ object.obj
timeout 120 bash -c "until [ -s '$work/scanned object.obj' ]; do sleep 0.2; done" ||
  fail "no model file was written"
sleep 1
shot "$(window '^Status$')" status
shot "$main" main-window-after-run
"$fixture" check "$model" || fail "the model is not the scanned shape"

# Quit during a run: Start and Ctrl+Q at once. The run stops, the program ends with status 0 and
# the earlier model (marked, so a finished run would show) stays byte for byte.
echo "# the earlier model" >>"$model"
cp "$model" "$work/earlier.obj"
xdotool windowfocus --sync "$main" 2>/dev/null || true
top=$(content_top "$main" 600)
xdotool mousemove --window "$main" 187 $((475 + top))
sleep 0.15
xdotool click 1 key --clearmodifiers ctrl+q
timeout 30 bash -c "while kill -0 $pid 2>/dev/null; do sleep 0.1; done" || fail "Quit did not end the program"
wait "$pid" || fail "the program ended with an error (status $?)"
pid=
cmp -s "$model" "$work/earlier.obj" || fail "the run quit half way changed the earlier model"
prefs=$home/.config/Tolvex/TVXPrefs
[ -f "$prefs" ] || fail "no preferences file"
mapfile -t lines <"$prefs"
[ "${lines[0]}" = "Tolvex Version 1.6 Preferences" ] || fail "preferences header: ${lines[0]}"
[ "${lines[1]}" = "m" ] || fail "preferences unit: ${lines[1]}"
[ "${lines[2]}" = "$object_height" ] || fail "preferences object height: ${lines[2]}"
[ "${lines[3]}" = "$edge_distance" ] || fail "preferences edge distance: ${lines[3]}"
echo "1 passed, 0 failed"
