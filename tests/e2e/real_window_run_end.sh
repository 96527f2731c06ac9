#!/usr/bin/env bash
# A long run in a real X server, at its two ends: the generated scan's photographs repeated a
# hundred times round one turn (2400 hard links, 2400 segments).
# - A photograph renamed over by another of the same size just as the run begins tracing: the
#   run must stop at it, in a message that names it (read by copying its text), with the earlier
#   model byte for byte as it was.
# - A note left in the folder, so the run ends with a message about it; Ctrl+Q pressed while the
#   model of 2400 segments is saved (the moment the program's main thread is seen writing more
#   than a megabyte, or syncing): the program must end with status 0 and no message, and the
#   model must be the whole scanned shape.
# Usage: real_window_run_end.sh <tolvex binary> <scanfixture binary> <output folder>
#                               <clipboard_text binary>
clipboard=$4
source "$(dirname "$0")/walk_common.sh"

count=$("$fixture" repeat "$work/scan/segments" 100 "$work/many") || fail "no long scan"
folder=$work/many
model=$work/scanned\ object.obj

lengths_and_centre_image "$work/scan"
set_height
main=$(window '^Tolvex$')
type_into "$main" 600 258 52 "$count" # Segments
edge_segments_output "$work/scan" "$folder"

start_run() {
  main=$(window '^Tolvex$')
  before=$(our_windows)
  click "$main" 600 187 475 # 6. Start
}
# The message the run shows: its window id in $message. $1: what it ends.
run_message() {
  local deadline=$((SECONDS + 120))
  until message=$(comm -13 <(echo "$before") <(our_windows) | tail -n 1) && [ -n "$message" ]; do
    cmp -s "$model" "$work/earlier.obj" || fail "$1: the run wrote its model"
    ((SECONDS < deadline)) || fail "$1 showed no message"
    sleep 0.2
  done
  [ "$(xdotool getwindowname "$message")" = Tolvex ] ||
    fail "$1 opened $(xdotool getwindowname "$message"), not a message"
}

# A photograph replaced as the run begins: the pass makes the folder "Output" when it starts.
echo "# the earlier model" >"$model"
cp "$model" "$work/earlier.obj"
start_run
timeout 120 bash -c "until [ -d '$folder/Output' ]; do sleep 0.05; done" || fail "the run did not begin"
cp "$work/scan/segments/seg0005.png" "$work/replacement.png"
mv "$work/replacement.png" "$folder/m00600.png"
run_message "the run with m00600.png replaced"
shot "$message" message-replaced
text=$(message_text "$message")
expected="The segment image \"$folder/m00600.png\" was replaced or written over after Start checked it.
Leave the folder of segment images alone while a run is under way, then press Start again.
The run was stopped and no model was saved."
[ "$text" = "$expected" ] || fail "the run with m00600.png replaced said: $text"
xdotool windowfocus --sync "$message" 2>/dev/null || true
xdotool key Return
sleep 0.5
cmp -s "$model" "$work/earlier.obj" || fail "the run with a photograph replaced changed the model"

# Ctrl+Q during the save. The main thread's system call, from /proc: a write (1) of more than a
# megabyte, or fsync (74) or fdatasync (75), is the model's save; nothing else of a run writes
# that much at once.
ln -f "$work/scan/segments/seg0023.png" "$folder/m00600.png"
# Named to come before the photographs, so the run reaches it and leaves it out.
echo "turntable at 0.15 degrees a step" >"$folder/about the scan.txt"
in_save() {
  local call fd buffer size
  read -r call fd buffer size _ <"/proc/$pid/syscall" 2>/dev/null || return 1
  case $call in
    1) ((size > 1048576)) ;;
    74 | 75) return 0 ;;
    *) return 1 ;;
  esac
}
# The key goes through an xdotool already connected to the X server, which presses it the moment
# it reads the line: a new xdotool can take longer to start than the save lasts.
coproc keys { xdotool -; }
start_run
deadline=$((SECONDS + 120))
until in_save; do
  ((SECONDS < deadline)) || fail "the run was never seen saving its model"
  kill -0 "$pid" 2>/dev/null || fail "the program ended during the run"
done
echo "key ctrl+q" >&"${keys[1]}"
exec {keys[1]}>&-
program_ends "Ctrl+Q during the save"
"$fixture" check-turn "$model" "$count" || fail "the model saved as Tolvex quit is not the scanned shape"
echo "1 passed, 0 failed"
