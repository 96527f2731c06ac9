#!/usr/bin/env bash
# A scan as a USB webcam in its motion-JPEG mode takes it, in a real X server: the centre, edge
# and segment photographs are JPEGs with a restart marker after every row of blocks and 1 to 4
# stray bytes before each marker. The decoder skips those bytes and loses nothing, so every
# photograph must be taken: the centre image opens in step 1, the segment previews show the
# photographs, and Start writes a model whose every vertex lies at its photograph's radius and its
# segment's angle.
# Usage: real_window_webcam.sh <tolvex binary> <scanfixture binary> <output folder>
source "$(dirname "$0")/walk_common.sh"

"$fixture" write-webcam "$work/webcam" || fail "no webcam scan"
scan=$work/webcam
model=$work/scanned\ object.obj

picture_ending=jpg
lengths_and_centre_image "$scan"
set_height

main=$(window '^Tolvex$')
click "$main" 600 105 382 # 3. Edge Image
answer_dialog '^Select the edge image$' "$scan/edge.jpg" edge-dialog
area_selection "$edge_x" area-selection-edge

main=$(window '^Tolvex$')
click "$main" 600 105 413 # 4. Segment Images
answer_dialog '^Select the folder of segment images$' "$scan/segments" folder-dialog
# The first segment photograph's preview: the dark scan, not the white of a refused one.
area=$(window '^Area Selection$')
sleep 1 # the previews load
crop_shot "$area" 527 20 31 400 400 segment-preview
mean=$(convert "$out/segment-preview.png" -colorspace Gray -format '%[fx:mean]' info:)
awk -v m="$mean" 'BEGIN { exit !(m < 0.5) }' ||
  fail "the segment preview is blank (mean brightness $mean)"
select_whole_area "$area"
pick_line_colour "$area" "$segment_x"
shot "$area" area-selection-segments
click "$area" 527 500 408 # Done
gone '^Area Selection$'

main=$(window '^Tolvex$')
click "$main" 600 105 444 # 5. Output Location
answer_dialog '^Save the model as$' "$model" save-dialog
click "$main" 600 187 475 # 6. Start
timeout 120 bash -c "until [ -s '$model' ]; do sleep 0.2; done" || fail "no model file was written"
sleep 1
shot "$(window '^Status$')" status
"$fixture" check "$model" || fail "the model of the webcam scan is not the scanned shape"
main=$(window '^Tolvex$')
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+q
program_ends Quit
echo "1 passed, 0 failed"
