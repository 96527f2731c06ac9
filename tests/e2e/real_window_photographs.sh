#!/usr/bin/env bash
# Photographs as a capture script leaves them, in a real X server: step_num1.png .. step_num36.png
# (one every 10 degrees), unpadded, in one folder with the centre and edge pictures, which steps 1
# and 3 choose from there; the object is no solid of revolution, so a photograph at another's angle
# shows. A photograph deleted after step 4: Start must refuse in a message that gives both counts
# and names the missing file, before anything is traced (no "Output" folder is made), with the
# earlier model byte for byte as it was. The photograph put back: Start must write a model whose
# every vertex lies at its photograph's radius and its segment's angle, and say once that it left
# the two calibration pictures out. Then one photograph tagged with another EXIF orientation: Start
# must refuse it by name; and the photographs darkened to a laser too dim for the default Color
# Range: the run must stop on an area lit across. Neither may change the model. Each message is read
# by copying its text. Last, Ctrl+Q in the About window, opened from the Window menu, must end the
# program with status 0.
# Usage: real_window_photographs.sh <tolvex binary> <scanfixture binary> <output folder>
#                                   <clipboard_text binary>
clipboard=$4
source "$(dirname "$0")/walk_common.sh"

numbered_capture
model=$work/scanned\ object.obj

numbered_steps_one_to_five

echo "# the earlier model" >"$model"
cp "$model" "$work/earlier.obj"
mv "$folder/step_num17.png" "$work/"
start_until_message "Start without step_num17.png"
shot "$message" message-missing
text=$(message_text "$message")
expected="Segments asks for 36 photographs, one for each step of the turntable, but the folder of \
segment images holds 35 photographs. Missing: step_num17.png.
Every photograph stands for its own angle, so none can be left out: put the missing photographs \
in the folder, or set Segments to the number of photographs taken."
[ "$text" = "$expected" ] || fail "Start without step_num17.png said: $text"
close_message "$message" "Start without step_num17.png"
[ ! -e "$folder/Output" ] || fail "Start without step_num17.png began the run"
cmp -s "$model" "$work/earlier.obj" || fail "Start without step_num17.png changed the earlier model"

mv "$work/step_num17.png" "$folder/"
start_until_message "the run" 300
cmp -s "$model" "$work/earlier.obj" && fail "the run showed a message before writing its model"
shot "$message" message-left-out
text=$(message_text "$message")
[ "$text" = "2 files were left out of the segment photographs: they are the centre and edge \
images chosen in steps 1 and 3." ] || fail "the run said: $text"
close_message "$message" "the run"
"$fixture" check-numbered "$model" ||
  fail "the model of the numbered photographs is not the scanned shape"

# One photograph as a JPEG of the same pixels tagged "turned 180 degrees", as an editor that turns
# by the tag leaves it: Start must refuse it by name and orientation, the model left as it was.
cp "$model" "$work/earlier.obj"
mv "$folder/step_num5.png" "$work/"
"$fixture" tag "$work/step_num5.png" "$folder/step_num5.jpg" 3 || fail "no tagged photograph"
start_until_message "Start with step_num5.jpg tagged turned"
shot "$message" message-orientation
text=$(message_text "$message")
expected="The segment image \"$folder/step_num5.jpg\" carries the EXIF orientation 3 (shown turned \
180 degrees), the centre image no EXIF orientation (it is shown as stored)."
[ "${text#"$expected"}" != "$text" ] || fail "Start with step_num5.jpg tagged turned said: $text"
close_message "$message" "Start with step_num5.jpg tagged turned"
cmp -s "$model" "$work/earlier.obj" || fail "Start with a turned photograph changed the model"
rm "$folder/step_num5.jpg"
mv "$work/step_num5.png" "$folder/"

# A laser too dim for the default Color Range: the segment photographs darkened to a line of
# about red 100, its colour picked again in step 4. The run must stop on the area lit across and
# leave the model as it was.
mogrify -evaluate multiply 0.45 "$folder"/step_num*.png
main=$(window '^Tolvex$')
click "$main" 600 105 413 # 4. Segment Images
answer_dialog '^Select the folder of segment images$' "$folder" folder-dialog-dim
area_selection "$segment_x" area-selection-dim
start_until_message "the run on a dim laser" 300
shot "$message" message-dim
text=$(message_text "$message")
expected="The whole segment area counts as lit in most rows of the segment images, so the laser line \
cannot be found in them. In the segment images' area selection (step 4), choose the colour \
channel of your laser (every opening of that window selects Red again) or lower the Color Range.
The run was stopped and no model was saved."
[ "$text" = "$expected" ] || fail "the run on a dim laser said: $text"
close_message "$message" "the run on a dim laser"
cmp -s "$model" "$work/earlier.obj" || fail "the run on a dim laser changed the model"

# Quit from the About window, at rest: it shows no menu bar of its own, yet Ctrl+Q there ends
# the program as from the main window.
main=$(window '^Tolvex$')
click "$main" 600 152 $((9 - $(content_top "$main" 600))) # Window, on the menu bar
xdotool key Down Down Return # its second item, About Tolvex
about=$(window '^About$')
xdotool mousemove --window "$about" 120 230 click 1 # a blank part of it, as a person gives it the keys
sleep 0.3
[ "$(xdotool getwindowfocus)" = "$about" ] || fail "the About window did not take the keys"
xdotool key --clearmodifiers ctrl+q
program_ends "Ctrl+Q in the About window"
echo "1 passed, 0 failed"
