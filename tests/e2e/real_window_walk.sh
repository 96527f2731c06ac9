#!/usr/bin/env bash
# A person's walk through Tolvex in a real X server: the built program is driven only through
# key presses, mouse clicks at control positions and paths typed into the file dialogs, through
# the six steps on a generated scan (with a message closed by Escape just before Start, which
# must not cancel the run), then a second Start quit at once with Ctrl+Q in the Status window.
# The written model, the earlier model left whole by the quit run, the exit status and the
# preferences file are checked, and a screenshot of each window passed through is kept in the
# output folder.
# Usage: real_window_walk.sh <tolvex binary> <scanfixture binary> <output folder>
source "$(dirname "$0")/walk_common.sh"

steps_one_to_five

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

# Quit during a run from the Status window: Start, a click on the Status window (which comes to
# the front at each stage anyway) and Ctrl+Q there at once. The run stops, the program ends with
# status 0 and the earlier model (marked, so a finished run would show) stays byte for byte.
# A run long enough that the keys come while it runs: the scan's photographs a hundred times.
count=$("$fixture" repeat "$work/scan/segments" 100 "$work/many") || fail "no long scan"
choose_segments "$count" "$work/many" many
main=$(window '^Tolvex$')
echo "# the earlier model" >>"$model"
cp "$model" "$work/earlier.obj"
status=$(window '^Status$')
xdotool windowfocus --sync "$main" 2>/dev/null || true
top=$(content_top "$main" 600)
xdotool mousemove --window "$main" 187 $((475 + top))
sleep 0.15
xdotool click 1 mousemove --window "$status" 260 100 click 1 key --clearmodifiers ctrl+q
program_ends Quit
cmp -s "$model" "$work/earlier.obj" || fail "the run quit half way changed the earlier model"
prefs=$home/.config/Tolvex/TVXPrefs
[ -f "$prefs" ] || fail "no preferences file"
mapfile -t lines <"$prefs"
[ "${lines[0]}" = "Tolvex Version 1.6 Preferences" ] || fail "preferences header: ${lines[0]}"
[ "${lines[1]}" = "m" ] || fail "preferences unit: ${lines[1]}"
[ "${lines[2]}" = "$object_height" ] || fail "preferences object height: ${lines[2]}"
[ "${lines[3]}" = "$edge_distance" ] || fail "preferences edge distance: ${lines[3]}"
echo "1 passed, 0 failed"
