#!/usr/bin/env bash
# A capture as a script leaves it, in a real X server: step_num1.png .. step_num37.png, the 37th
# at 360 degrees again, beside the centre and edge pictures, with Segments 36. With step_num17.png
# deleted the first 36 photographs are still 36, yet each after the gap would lie at the angle of
# the one before: Start must refuse, naming step_num17.png, before anything is traced. With a
# file manager's copy "step_num5 copy.png" beside step_num5.png, step 4 must refuse the folder
# naming the copy, and so must Start. Neither may change the earlier model. The copy removed, the
# run must write the scanned model, every vertex at its photograph's radius and angle: the 37th
# photograph is past the count and not taken. Each message is read by copying its text.
# Usage: real_window_series.sh <tolvex binary> <scanfixture binary> <output folder>
#                              <clipboard_text binary>
clipboard=$4
source "$(dirname "$0")/walk_common.sh"

numbered_capture
model=$work/scanned\ object.obj
cp "$folder/step_num1.png" "$folder/step_num37.png" # the turntable back where it began

numbered_steps_one_to_five
echo "# the earlier model" >"$model"
cp "$model" "$work/earlier.obj"
start() { click "$(window '^Tolvex$')" 600 187 475; } # 6. Start
folder_step() {                                        # 4. Segment Images, the folder chosen
  click "$(window '^Tolvex$')" 600 105 413
  answer_dialog '^Select the folder of segment images$' "$folder" folder-dialog-again
}
unchanged() { # <what>: no run began and the earlier model is as it was
  [ ! -e "$folder/Output" ] || fail "$1 began the run"
  cmp -s "$model" "$work/earlier.obj" || fail "$1 changed the earlier model"
}

mv "$folder/step_num17.png" "$work/"
message_from "Start without step_num17.png" 60 start
shot "$message" message-gap
message_says "Start without step_num17.png" "Segments asks for 36 photographs, one for each step \
of the turntable, but the numbers of the first 36 in the folder of segment images skip one, which \
would put every later photograph at the angle of the one before it. Missing: step_num17.png.
Every photograph stands for its own angle, so none can be left out: put the missing photographs \
in the folder. If a number was skipped when the photographs were taken, rename them so that their \
numbers follow one another."
unchanged "Start without step_num17.png"
mv "$work/step_num17.png" "$folder/"

cp "$folder/step_num5.png" "$folder/step_num5 copy.png"
copy_refused="The segment photographs are numbered like step_num1.png, but one of the first 36 in \
the folder does not follow that numbering. Named otherwise: step_num5 copy.png.
Each file the run takes stands for an angle of its own, so a copy beside a photograph would put \
every later photograph at the wrong angle: remove copies from the folder of segment images, and \
give no two photographs the same number."
message_from "Step 4 with step_num5 copy.png" 60 folder_step
shot "$message" message-copy-folder-step
message_says "Step 4 with step_num5 copy.png" "$copy_refused"
[ -z "$(xdotool search --onlyvisible --name '^Area Selection$' 2>/dev/null)" ] ||
  fail "step 4 took the folder with step_num5 copy.png"
message_from "Start with step_num5 copy.png" 60 start
shot "$message" message-copy-start
message_says "Start with step_num5 copy.png" "$copy_refused"
unchanged "Start with step_num5 copy.png"

rm "$folder/step_num5 copy.png"
message_from "the run" 300 start
shot "$message" message-left-out
message_says "the run" "2 files were left out of the segment photographs: they are the centre \
and edge images chosen in steps 1 and 3."
"$fixture" check-numbered "$model" ||
  fail "the model of the first 36 photographs is not the scanned shape"
main=$(window '^Tolvex$')
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+q
program_ends Quit
echo "1 passed, 0 failed"
