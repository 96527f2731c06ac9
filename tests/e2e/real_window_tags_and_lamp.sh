#!/usr/bin/env bash
# EXIF tags and a lamp, in a real X server, on the generated scan. The edge image chosen as a JPEG
# of its own pixels tagged "mirrored top to bottom": Start must refuse it by name before anything
# is traced, the earlier model left byte for byte. Among the segment photographs, one stands as a
# phone's original (stored turned a quarter, tagged 6 to be shown upright) beside the upright
# copies: with the edge image chosen again untagged, Start must take it and write a model whose
# every vertex lies at its photograph's radius and its segment's angle. Then one photograph lit by
# a lamp (its backdrop raised to 190): the run must stop at it, naming it, and leave the model
# byte for byte. Each message is read by copying its text.
# Usage: real_window_tags_and_lamp.sh <tolvex binary> <scanfixture binary> <output folder>
#                                     <clipboard_text binary>
clipboard=$4
source "$(dirname "$0")/walk_common.sh"

scan=$work/scan
segments=$scan/segments
model=$work/scanned\ object.obj
"$fixture" tag "$scan/edge.png" "$scan/edge-flipped.jpg" 4 || fail "no tagged edge image"
"$fixture" tag "$segments/seg0005.png" "$segments/seg0005.jpg" 6 -90 || fail "no phone original"
rm "$segments/seg0005.png"

lengths_and_centre_image "$scan"
set_height
edge_segments_output "$scan" "$segments" "$scan/edge-flipped.jpg"

# The edge image read by a tag its pixels do not carry would put its line elsewhere against the
# centre line: a wrong scale.
echo "# the earlier model" >"$model"
cp "$model" "$work/earlier.obj"
start_until_message "Start with the edge image tagged mirrored"
shot "$message" message-edge-tagged
text=$(message_text "$message")
expected="The edge image \"$scan/edge-flipped.jpg\" carries the EXIF orientation 4 (shown mirrored \
top to bottom), the centre image no EXIF orientation (it is shown as stored). A camera fixed \
before the turntable takes every photograph the same way up, so this photograph or the centre \
image was turned or mirrored since, or only a tag was changed, and the sizes cannot tell which: \
Tolvex cannot know that it shows what the centre image shows. Use the photographs as the camera \
wrote them, or turn every one of them (the centre and edge images too) with the same program, so \
that all carry one orientation."
[ "$text" = "$expected" ] || fail "Start with the edge image tagged mirrored said: $text"
close_message "$message" "Start with the edge image tagged mirrored"
[ ! -e "$segments/Output" ] || fail "Start with the edge image tagged mirrored began the run"
cmp -s "$model" "$work/earlier.obj" || fail "Start with a tagged edge image changed the model"

# The edge image as the camera wrote it; the phone's original among the copies is taken.
main=$(window '^Tolvex$')
click "$main" 600 105 382 # 3. Edge Image
answer_dialog '^Select the edge image$' "$scan/edge.png" edge-dialog-untagged
area_selection "$edge_x" area-selection-edge-untagged
main=$(window '^Tolvex$')
before=$(our_windows)
click "$main" 600 187 475 # 6. Start
timeout 120 bash -c "while cmp -s '$model' '$work/earlier.obj'; do sleep 0.2; done" ||
  fail "the run with a phone's original wrote no model"
sleep 1
shot "$(window '^Status$')" status-phone-original
[ -z "$(comm -13 <(echo "$before") <(our_windows))" ] ||
  fail "the run with a phone's original showed a message"
"$fixture" check "$model" || fail "the model with a phone's original is not the scanned shape"

# A lamp left on for one photograph lights its backdrop across every row.
cp "$model" "$work/earlier.obj"
mogrify -evaluate max 74.5% "$segments/seg0007.png"
start_until_message "the run with seg0007.png lit by a lamp" 120
shot "$message" message-lamp
text=$(message_text "$message")
expected="The whole segment area counts as lit in most rows of the segment image \
\"$segments/seg0007.png\", so the laser line cannot be found in it. If a lamp or daylight lit the \
object for this photograph, take it again at its angle in the dark, as the others were taken; \
otherwise, in the segment images' area selection (step 4), choose the colour channel of your \
laser (every opening of that window selects Red again) or lower the Color Range.
The run was stopped and no model was saved."
[ "$text" = "$expected" ] || fail "the run with seg0007.png lit by a lamp said: $text"
close_message "$message" "the run with seg0007.png lit by a lamp"
cmp -s "$model" "$work/earlier.obj" || fail "the run with a lamp-lit photograph changed the model"

main=$(window '^Tolvex$')
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+q
program_ends "Ctrl+Q in the main window"
echo "1 passed, 0 failed"
