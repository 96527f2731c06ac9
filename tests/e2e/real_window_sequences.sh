#!/usr/bin/env bash
# Sequences a person makes between operations, in a real X server, after the six steps on the
# generated scan: a test scan (Calibrate) on another, taller photograph, which must leave its
# trace on the canvas, then Start, whose model must be the scanned shape; a long run with Object
# height, Vertical Segments and Segments typed while it runs, each field seen to take the keys
# and put its text back, whose model must be byte for byte that of the same run untouched; the
# same run with the Units menu opened by a click and closed with Escape, then Escape pressed
# again, which must cancel nothing and give that model again; the same run with the Status window closed with its close
# button, which must give that model again and bring the Status window back with the next stage;
# Start on a copy of the scan's photographs with the last one cut to half its bytes, then on one
# whose last photograph has another size, each of which must be refused before anything is traced
# (no "Output" folder, which the run makes before its first photograph) with a message that names
# the file and says why (read by copying its text; closed with Return), and leave the earlier
# model byte for byte as it was; and the main window closed with its close button
# during a run, which must end the program with status 0 and leave the earlier model whole.
# Usage: real_window_sequences.sh <tolvex binary> <scanfixture binary> <output folder>
#                                 <close_window binary> <clipboard_text binary>
close_window=$4
clipboard=$5
source "$(dirname "$0")/walk_common.sh"

steps_one_to_five
model=$work/scanned\ object.obj
# The main window's total progress bar as it stands while nothing runs: a run that ends without
# a model is seen by its bar being empty again.
idle_bar=(33 536 293 14)
crop_shot "$(window '^Tolvex$')" 600 "${idle_bar[@]}" run-bar-idle
run_bar_filled() {
  crop_shot "$(window '^Tolvex$')" 600 "${idle_bar[@]}" run-bar
  [ "$(pixels_differing run-bar-idle run-bar)" -gt 0 ]
}
# Waits until the run has written its model, or has ended without one: its bar, once seen
# filled (or said to be by $2 = running), is empty again.
wait_for_model() {
  local seen_running=0 deadline=$((SECONDS + 300))
  [ "${2:-}" = running ] && seen_running=1
  while ((SECONDS < deadline)); do
    [ -s "$model" ] && break
    if run_bar_filled; then
      seen_running=1
    elif [ "$seen_running" = 1 ]; then
      break
    fi
  done
  [ -s "$model" ] || fail "$1"
  sleep 2 # the run ends with the file written; its windows settle
}

# A test scan on a photograph half as tall again as the scan's, before Start. Scan is offered
# once the line's colour is picked; the scan shows the whole photograph again with the trace on
# it, in the trace colour of the swatch.
convert "$work/scan/centre.png" -resize "${img_w}x$((img_h * 3 / 2))!" "$work/tall.png"
main=$(window '^Tolvex$')
click "$main" 600 257 244 # Calibrate
area=$(window '^Area Selection$')
click "$area" 527 751 408 # Select Image
answer_dialog '^Select an image$' "$work/tall.png" calibrate-dialog
area=$(window '^Previewing tall.png$')
select_whole_area "$area"
canvas=(20 31 400 400)
crop_shot "$area" 527 "${canvas[@]}" calibrate-selected
pick_line_colour "$area" "$centre_x"
click "$area" 527 625 408 # Scan
crop_shot "$area" 527 "${canvas[@]}" calibrate-scanned
crop_shot "$area" 527 626 316 1 1 trace-swatch # the middle of the trace colour's swatch
trace=$(convert "$out/trace-swatch.png" -format '%[pixel:p{0,0}]' info:)
convert "$out/calibrate-scanned.png" -fill black +opaque "$trace" -fill white -opaque "$trace" \
  "$out/calibrate-trace.png"
traced=$(convert "$out/calibrate-trace.png" -format '%[fx:int(mean*w*h+0.5)]' info:)
[ "$traced" -ge 200 ] || fail "the test scan drew $traced pixels of trace: no scan took place"
# Its trace put aside, the canvas is the photograph as it stood before the zoom.
convert "$out/calibrate-scanned.png" "$out/calibrate-selected.png" "$out/calibrate-trace.png" \
  -composite "$out/calibrate-untraced.png"
untraced=$(pixels_differing calibrate-selected calibrate-untraced 15%)
[ "$untraced" -le 100 ] ||
  fail "after the test scan $untraced pixels besides the trace differ from the photograph"
"$close_window" "$area"
main=$(window '^Tolvex$')
click "$main" 600 187 475 # Start
wait_for_model "no model after the test scan"
"$fixture" check "$model" || fail "the model after a test scan on a taller photograph is wrong"

# A long run: the scan's photographs 150 times over, the most segments a model may have, stored
# compressed (the fixture's own are not, and decode fast): a hundred times over, uncompressed,
# the run once ended before the typing below was done.
count=$("$fixture" repeat "$work/scan/segments" 150 "$work/many") || fail "no long scan"
choose_segments "$count" "$work/many" many
main=$(window '^Tolvex$')
rm -f "$model"
click "$main" 600 187 475 # Start, untouched
wait_for_model "no model from the long run"
cp "$model" "$work/untouched.obj"

# Typed into during the run: <field x> <y> <width> <height> <text> <name>. The click gives the
# field the focus and Ctrl+A selects its text; the typed keys replace the selection, and the run
# puts the field's own text back at once: the field is left as it was after the click, but for
# where its cursor stands and blinks. Keys that went elsewhere leave the selection standing, or
# the focus gone.
type_during_run() {
  local selected left
  click "$main" 600 $(($1 + $3 / 2)) $(($2 + $4 / 2))
  crop_shot "$main" 600 "$1" "$2" "$3" "$4" "$6-clicked"
  xdotool key --clearmodifiers ctrl+a
  crop_shot "$main" 600 "$1" "$2" "$3" "$4" "$6-selected"
  xdotool type --delay 20 "$5"
  crop_shot "$main" 600 "$1" "$2" "$3" "$4" "$6-typed"
  selected=$(pixels_differing "$6-clicked" "$6-selected")
  left=$(pixels_differing "$6-clicked" "$6-typed")
  [ "$selected" -ge 100 ] || fail "Ctrl+A selected nothing in $6 ($selected pixels changed)"
  [ "$left" -le 50 ] || fail "after the typing $6 is not as it was after the click ($left pixels" \
    "differ): the keys went elsewhere, or the typed text stayed"
}
rm -f "$model"
main=$(window '^Tolvex$')
click "$main" 600 187 475 # Start, and type while it runs
type_during_run 280 340 47 21 "9.99" object-height
type_during_run 188 159 140 22 "37" vertical-segments
type_during_run 188 42 140 20 "3" segments
run_bar_filled && [ ! -s "$model" ] ||
  fail "the run was over before the typing was: the walk needs a longer run"
wait_for_model "no model from the run typed into" running
cmp -s "$model" "$work/untouched.obj" || fail "typing during the run changed its model"
shot "$main" main-window-after-typing

# The Units menu opened with a click on its title during a run, and closed with Escape: that
# Escape closes the menu and cancels nothing, nor does the next one.
visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
windows_until() { # <test> <count>: waits up to 10 s until the count of our visible windows passes
  local deadline=$((SECONDS + 10))
  until [ "$(visible_windows)" "$1" "$2" ]; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}
rm -f "$model"
main=$(window '^Tolvex$')
click "$main" 600 187 475 # Start
window '^Status$' >/dev/null # counted among the windows before the menu opens
windows=$(visible_windows)
click "$main" 600 98 $((9 - $(content_top "$main" 600))) # Units, on the menu bar
windows_until -gt "$windows" || fail "the click on Units opened no menu"
shot root units-menu
run_bar_filled && [ ! -s "$model" ] ||
  fail "the run was over before the Escape: the walk needs a longer run"
xdotool key Escape
windows_until -le "$windows" || fail "Escape did not close the Units menu"
# The menu bar keeps the keyboard after its menu closed; people press Escape again, which the
# bar takes to let it go.
run_bar_filled && [ ! -s "$model" ] ||
  fail "the run was over before the second Escape: the walk needs a longer run"
xdotool key Escape
wait_for_model "the Escapes that closed the Units menu and left its bar ended the run without a model" running
cmp -s "$model" "$work/untouched.obj" ||
  fail "the run whose Units menu was opened and closed wrote another model"

# The Status window closed with its close button during a run: the run goes on and writes the
# same model, and the next stage text brings the Status window back.
our_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort; }
unmapped() { # <window id>: waits up to 30 s until it is no longer one of our visible windows
  timeout 30 bash -c "while xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -qx $1; do
    sleep 0.1; done"
}
rm -f "$model"
main=$(window '^Tolvex$')
click "$main" 600 187 475 # Start
status=$(window '^Status$')
"$close_window" "$status"
unmapped "$status" || fail "the Status window did not close during the run"
run_bar_filled && [ ! -s "$model" ] ||
  fail "the run was over before the Status window closed: the walk needs a longer run"
wait_for_model "closing the Status window ended the run without a model" running
cmp -s "$model" "$work/untouched.obj" ||
  fail "the run whose Status window was closed wrote another model"
xdotool search --onlyvisible --name '^Status$' >/dev/null ||
  fail "the Status window did not come back with the next stage"
status=$(window '^Status$')
shot "$status" status-after-close
# It comes back where the window manager puts a new window, over the main window's fields: moved
# aside, as a person would, so the clicks below reach the main window.
xdotool windowmove --sync "$status" 700 0

# A folder with one photograph that cannot be used: cut to half its bytes, or of another size.
# Start must say so in a message and keep the earlier model as it was.
shots=$(find "$work/scan/segments" -maxdepth 1 -type f | wc -l)
# <name>: a copy of the scan's photographs (its links become files of their own); prints the
# last one's path: a run stopped by it would first trace all the others, so that stop cannot pass
# for Start's refusal. The damaged one is written aside and moved in place of it.
damaged_folder() {
  cp -r "$work/scan/segments" "$work/$1"
  rm -rf "$work/$1/Output" # the earlier runs' in the scan's folder
  find "$work/$1" -maxdepth 1 -type f | sort | tail -n 1
}
declare -A damaged why
photograph=$(damaged_folder cut)
head -c $(($(stat -c %s "$photograph") / 2)) "$photograph" >"$work/damaged.png"
mv "$work/damaged.png" "$photograph"
damaged[cut]=$photograph
why[cut]="is damaged: its picture data ends early"
photograph=$(damaged_folder resized)
convert "$photograph" -resize "$((img_w / 2))x$((img_h / 2))!" "$work/damaged.png"
mv "$work/damaged.png" "$photograph"
damaged[resized]=$photograph
why[resized]="is $((img_w / 2)) x $((img_h / 2)) pixels, not the size of the centre image"
echo "# the earlier model" >>"$model"
cp "$model" "$work/earlier.obj"
for damage in cut resized; do
  choose_segments "$shots" "$work/$damage" "$damage"
  main=$(window '^Tolvex$')
  before=$(our_windows)
  click "$main" 600 187 475 # Start
  deadline=$((SECONDS + 120))
  until message=$(comm -13 <(echo "$before") <(our_windows) | tail -n 1) && [ -n "$message" ]
  do
    ((SECONDS < deadline)) || fail "Start on the $damage photograph showed no message"
    sleep 0.2
  done
  [ "$(xdotool getwindowname "$message")" = Tolvex ] ||
    fail "Start on the $damage photograph opened $(xdotool getwindowname "$message"), not a message"
  shot "$message" "message-$damage"
  text=$(message_text "$message")
  [[ "$text" == "The segment image \"${damaged[$damage]}\" ${why[$damage]}"* ]] ||
    fail "Start on the $damage photograph said: $text"
  [[ "$text" != *"The run was stopped"* ]] && [ ! -e "$work/$damage/Output" ] ||
    fail "the $damage photograph stopped the run instead of Start"
  xdotool windowfocus --sync "$message" 2>/dev/null || true
  xdotool key Return
  unmapped "$message" || fail "Return did not close the message on the $damage photograph"
  cmp -s "$model" "$work/earlier.obj" ||
    fail "Start on the $damage photograph changed the earlier model"
done
# The long run's photographs chosen again, for the close during a run.
choose_segments "$count" "$work/many" many-again

# The main window closed with its close button during a run.
echo "# the earlier model" >>"$model"
cp "$model" "$work/earlier.obj"
main=$(window '^Tolvex$')
click "$main" 600 187 475 # Start
"$close_window" "$main"
program_ends "closing the main window during a run"
cmp -s "$model" "$work/earlier.obj" || fail "the run closed half way changed the earlier model"
mapfile -t lines <"$home/.config/Tolvex/TVXPrefs"
[ "${lines[2]}" = "$object_height" ] || fail "the height typed during the run was kept: ${lines[2]}"
echo "1 passed, 0 failed"
