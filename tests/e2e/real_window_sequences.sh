#!/usr/bin/env bash
# Sequences a person makes between operations, in a real X server, after the six steps on the
# generated scan: a test scan (Calibrate) on another, taller photograph, then Start, whose model
# must be the scanned shape; a long run with Object height, Vertical Segments and Segments typed
# while it runs, whose model must be byte for byte that of the same run untouched; and the main
# window closed with its close button during a run, which must end the program with status 0
# and leave the earlier model whole.
# Usage: real_window_sequences.sh <tolvex binary> <scanfixture binary> <output folder>
#                                 <close_window binary>
close_window=$4
source "$(dirname "$0")/walk_common.sh"

steps_one_to_five
model=$work/scanned\ object.obj
wait_for_model() {
  timeout 300 bash -c "until [ -s '$model' ]; do sleep 0.1; done" || fail "$1"
  sleep 2 # the run ends with the file written; its windows settle
}

# A test scan on a photograph half as tall again as the scan's, before Start.
convert "$work/scan/centre.png" -resize "${img_w}x$((img_h * 3 / 2))!" "$work/tall.png"
main=$(window '^Tolvex$')
click "$main" 600 257 244 # Calibrate
area=$(window '^Area Selection$')
click "$area" 527 751 408 # Select Image
answer_dialog '^Select an image$' "$work/tall.png" calibrate-dialog
area=$(window '^Previewing tall.png$')
drag "$area" 527 22 33 419 430
click "$area" 527 500 377 # Select
click "$area" 527 625 408 # Scan
shot "$area" calibrate-scanned
"$close_window" "$area"
main=$(window '^Tolvex$')
click "$main" 600 187 475 # Start
wait_for_model "no model after the test scan"
"$fixture" check "$model" || fail "the model after a test scan on a taller photograph is wrong"

# A long run: the scan's photographs fifty times over.
mkdir -p "$work/many"
count=0
for round in $(seq 1 50); do
  for photo in "$work"/scan/segments/*.png; do
    count=$((count + 1))
    cp "$photo" "$work/many/$(printf 'm%05d.png' "$count")"
  done
done
main=$(window '^Tolvex$')
type_into "$main" 600 258 52 "$count" # Segments
click "$main" 600 105 413             # 4. Segment Images
answer_dialog '^Select the folder of segment images$' "$work/many" folder-dialog-many
area_selection "$segment_x" area-selection-many
main=$(window '^Tolvex$')
rm -f "$model"
click "$main" 600 187 475 # Start, untouched
wait_for_model "no model from the long run"
cp "$model" "$work/untouched.obj"
rm -f "$model"
main=$(window '^Tolvex$')
click "$main" 600 187 475 # Start, and type while it runs
type_into "$main" 600 303 350 "9.99" # Object height
type_into "$main" 600 258 170 "37"   # Vertical Segments
type_into "$main" 600 258 52 "3"     # Segments
[ ! -s "$model" ] || fail "the run ended before the typing did: the walk needs a longer run"
wait_for_model "no model from the run typed into"
cmp -s "$model" "$work/untouched.obj" || fail "typing during the run changed its model"
shot "$main" main-window-after-typing

# The main window closed with its close button during a run.
echo "# the earlier model" >>"$model"
cp "$model" "$work/earlier.obj"
main=$(window '^Tolvex$')
click "$main" 600 187 475 # Start
"$close_window" "$main"
timeout 60 bash -c "while kill -0 $pid 2>/dev/null; do sleep 0.1; done" ||
  fail "closing the main window during a run did not end the program"
wait "$pid" || fail "the program ended with an error (status $?)"
pid=
cmp -s "$model" "$work/earlier.obj" || fail "the run closed half way changed the earlier model"
mapfile -t lines <"$home/.config/Tolvex/TVXPrefs"
[ "${lines[2]}" = "$object_height" ] || fail "the height typed during the run was kept: ${lines[2]}"
echo "1 passed, 0 failed"
